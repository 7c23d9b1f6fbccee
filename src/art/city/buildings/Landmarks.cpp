/*
 * Builds the large buildings of the city: a recipe takes a Mason and fills its lot with blocks,
 * roofs, openings, paving and props. A Block literal reads x, z, width, depth, height and an
 * optional y, with z growing to the north. Many calls hand back the Block they made and the next
 * call takes its place from that, so order matters: walls first, then what is painted over them.
 * Doors and windows go in the south and east faces only. Shapes off the cell grid go through
 * m.trim, where a Push needs its Pop.
 */
#include <array>

#include "art/city/buildings/Recipes.h"
#include "engine/render/Scatter.h"

namespace pelvaro::recipes {

using namespace engine;
using namespace palette;
using enum Mason::Ridge;

namespace {

// The window is counted down from the top of the wall, so turrets of 8, 15 and 20 cells get it at
// 3, 10 and 15. The roof starts at radius 4 over walls of radius 3, which makes the eaves, and
// narrows to 1.
void Turret(Mason& m, Vec2 centre, int y, int height, Color roof) {
  const Block turret = m.Round(centre, y, height, 3, 3, kStone);
  m.South(turret).Window(2, height - 5);
  const Block cone = m.Round(centre, turret.Top(), 8, 4, 1, roof);
  m.Flag({centre.x, cone.Top(), centre.y}, kGold, 4);
}

/// The stands: rings of seats around the pitch, each one higher, with their corners cut off.
void Stands(Mason& m, Block pitch) {
  constexpr int kTiers = 5;
  constexpr int kTierDepth = 2;
  const Vec2 half = Vec2{pitch.width, pitch.depth} / 2.0f;
  const Vec2 centre = Vec2{pitch.x, pitch.z} + half;
  // Five tiers of two cells take 10, and the extra 1 makes room for the outer wall. As tier 5 that
  // wall would be two cells thick too, but the bounds cut it to one.
  Block bounds = pitch.Grown(kTiers * kTierDepth + 1);
  bounds.height = 10;
  m.Sculpt(bounds, [&](Vec3 cell) -> std::optional<Paint> {
    // How far the cell lies outside the pitch on each axis. Along a straight side only one of the
    // two is positive; in a corner both are.
    const Vec2 beyond = glm::abs(Vec2{cell.x, cell.z} - centre) - half;
    // Corners go in steps of three cells.
    const float diagonal = 3 * std::floor(std::min(beyond.x, beyond.y) / 3) * 0.67f;
    // A corner adds part of the smaller distance. A cell 7 and 4 out gets 7 + 2.01 = 9.01 and so
    // tier 4, not 3; one 9 and 7 out gets 13.02, tier 6, and stays empty, which cuts the corner
    // off. The clamp to 0 keeps the negative distance along a straight side from pulling its tiers
    // outwards.
    const float away = std::max(beyond.x, beyond.y) + std::max(diagonal, 0.0f);
    // Floor has to come before the cast: just inside the pitch the quotient can be -0.5, which a
    // bare cast would turn into tier 0 and so put seats on the grass.
    const int tier = static_cast<int>(std::floor(away / kTierDepth));
    if (tier < 0 || tier > kTiers) return {};
    if (tier == kTiers) return cell.y > 8 ? kBlue : kPaintWhite;
    // The steps climb 1.5 for each tier, from 2 beside the pitch to 8 in tier 4. Spectators
    // repeats this slope, so change both together.
    if (cell.y > 2 + 1.5f * static_cast<float>(tier)) return {};
    const Color seats = beyond.x > beyond.y ? kMachineYellow : kSignalRed;
    return tier % 2 == 0 ? seats : seats.Lighter(0.25f);
  });
}

/// On the two stands that face the camera.
void Spectators(Mason& m, Block pitch) {
  constexpr std::array kShirts{kPaintWhite, kBlue, kMint, kPink, kButter, kNavy};
  constexpr int kEachTier = 11;
  Scatter scatter(5);
  for (int tier = 0; tier < 3; ++tier) {
    // The middle of a tier two cells deep: 1, 3 and 5 cells back from the pitch. The seats come
    // out at 2, 4 and 5.
    const float back = static_cast<float>(tier * 2 + 1);
    const float seat = std::floor(2.5f + 1.5f * static_cast<float>(tier));
    for (int fan = 0; fan < kEachTier * 2; ++fan) {
      // One draw scales both axes, but a fan uses just one of them: the first 11 of a tier spread
      // along the north stand, the other 11 along the west one.
      const Vec2 along = Vec2{pitch.width, pitch.depth} * scatter.Next();
      const Vec3 offset = fan < kEachTier ? Vec3{along.x, seat, static_cast<float>(pitch.depth) + back}
                                          : Vec3{-back, seat, along.y};
      m.trim.Block(Vec3{pitch.x, 0, pitch.z} + offset, {1, scatter.Between(1.1f, 1.5f), 1},
                   kShirts[fan % kShirts.size()]);
    }
  }
}

void FootballPitch(Mason& m, Block pitch) {
  constexpr int kStripes = 8;
  const Vec2 size{pitch.width, pitch.depth};
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    m.Pave({static_cast<float>(pitch.x) + size.x * static_cast<float>(stripe) / kStripes, pitch.z},
           {size.x / kStripes, size.y}, stripe % 2 == 0 ? kLeaf : kLeaf.Lighter(0.12f));
  }
  // The lines run 2.5 cells inside the grass, which leaves room for the goals, 1.8 deep, behind
  // them.
  const Vec2 half = size / 2.0f - 2.5f;
  // Moves the origin to the middle of the pitch, 0.2 above the ground so that the lines lie over
  // the stripes. What follows in MirrorX describes the east half only.
  m.trim.Push(Vec3{pitch.x, 0.2f, pitch.z} + Vec3{size.x, 0, size.y} / 2.0f);
  m.trim.Ring({0, 0, 0}, 3, 3.4f, kWhite, 14).Plane({0, 0, 0}, {0.4f, half.y * 2}, kWhite).MirrorX([&] {
    // Starts and ends at x = 0, so the mirrored half closes it into a full rectangle.
    m.trim.Strip({{0, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}, {0, 0, -half.y}}, 0.4f, kWhite);
    m.trim.Strip({{half.x, 0, 5}, {half.x - 5, 0, 5}, {half.x - 5, 0, -5}, {half.x, 0, -5}}, 0.4f, kWhite);
    m.trim.Taper({half.x + 0.9f, 0, 0}, {1.8f, 2.2f, 5}, {0.6f, 5}, kWhite, {-0.6f, 0});
  });
  m.trim.Pop();
}

}  // namespace

void Museum(Mason& m) {
  m.Box({7, 4, 18, 4, 1}, kStone);
  m.Box({6, 6, 20, 9, 2}, kStone);
  const Block hall = m.Box({2, 14, 28, 16, 14}, kSandstone);
  // Covers the two lowest courses of the hall, so it has to come after the hall.
  m.Box(hall.Course(0, 2), kStone);
  m.Flat(hall, kPaintWhite, kDeck);
  m.South(hall).Patch(12, 2, 4, 7, {kWood, Finish::Door});
  m.South(hall).Patch(1, 4, 2, 8, Smooth(kSignalRed)).Patch(25, 4, 2, 8, Smooth(kBlue));
  m.East(hall).Windows(3, 5, 3, 5);

  // The columns stand on the steps at 2 and rise 11, which meets the portico at 13. The wider gap
  // from 13 to 19 keeps the door free, which spans 14 to 18.
  for (const int x : {7, 11, 19, 23}) m.Box({x, 7, 2, 2, 11, 2}, Smooth(kPaintWhite));
  const Block portico = m.Box({7, 7, 18, 8, 1, 13}, kPaintWhite);
  m.Gable(portico, AlongZ, kCopper, kPaintWhite, Mason::kGentle);
  m.South(portico).Patch(8, 1, 2, 2, Smooth(kGold));

  // Stands on the hall's roof at 14. With radius 7 its face is 14 wide, so a window 4 wide at 5
  // sits in the middle.
  const Block drum = m.Round({16, 22}, 14, 7, 7, 7, kPaintWhite);
  m.South(drum).Window(5, 3, 4, 3);
  m.East(drum).Window(5, 3, 4, 3);
  m.Dome({16, 22}, drum.Top(), 7, 7, kCopper);
  m.Box({15, 21, 2, 2, 3, drum.Top() + 7}, Smooth(kGold));

  m.Pave({5, 0}, {22, 14}, kPaving);
  m.Place(Prop::Pine, {{2.5f, 4}, {29.5f, 4}, {2.5f, 10}, {29.5f, 10}});
  m.Place(Prop::Lamp, {{7, 1.5f}, {25, 1.5f}});
}

void RailwayStation(Mason& m) {
  m.Box({22, 2, 10, 60, 1}, kStone);
  m.Box({31, 2, 1, 60, 1}, kButter);
  const Block wings = m.Box({9, 8, 12, 48, 9}, kCoral);
  m.Band(wings, 0, kCream);
  m.Corners(wings, kCream);
  m.Gable(wings, AlongZ, kTeal, kCoral);
  m.East(wings).Windows(10, 3, 2, 4);

  const Block tower = m.Box({10, 5, 10, 8, 23}, kCream);
  for (const int course : {0, 8, 14}) m.Band(tower, course, kCoral);
  // Clocks go in the middle of a face: 5 on the south side, which is 10 wide, and 4 on the east
  // side, which is 8 deep.
  m.South(tower).Door(3, kTeal, 4, 6).Windows(2, 10).Clock(5, 18.4f, 2.9f);
  m.East(tower).Clock(4, 18.4f, 2.9f);
  m.Flag({15, m.Hip(tower, kTeal, Mason::kSteep).Top(), 9}, kSignalRed, 5);

  const Block hall = m.Box({6, 23, 18, 18, 12}, kCream);
  m.Vault(hall, AlongX, 8, Smooth(kGlass), kCream);
  // Ribs with the same span and rise as the glass vault, laid over it afterwards. The last, at 22,
  // ends flush with the hall at 24.
  for (const int x : {6, 11, 17, 22})
    m.Vault({x, hall.z, 2, hall.depth, hall.height}, AlongX, 8, kPaintWhite, kCream);
  m.East(hall)
      .Door(6, kTeal, 6, 6)
      .Window(1, 2, 3, 4)
      .Window(14, 2, 3, 4)
      .Window(2, 8, 14, 4)
      .Clock(9, 15.5f, 2.7f);
  for (const int z : {4, 44}) {
    const Block canopy = m.Box({24, z, 5, 16, 1, 7}, kSignalRed);
    m.Box({28, z, 1, 16, 1, 7}, kPaintWhite);
    // The posts stand on the platform at 1 and are 6 high, so they end under the canopy at 7.
    m.Corners({canopy.x, z, 4, 16, 6, 1}, Smooth(kPaintWhite));
  }
  Chimney(m, {14, 49, 2, 2, 4, 14});

  m.Pave({4, 0}, {18, 62}, kPaving);
  m.Place(Prop::Lamp, {{30, 22}, {30, 42}, {20.5f, 2}});
  m.Place(Prop::Tree, {{3, 6}, {3, 16}, {3, 48}, {8, 60}});
  m.Place(Prop::Flowers, {{8, 2.5f}});
}

void Pagoda(Mason& m) {
  Block below = m.Box({4, 8, 24, 24, 2}, kStone);
  m.Box({13, 6, 6, 2, 1}, kStone);
  Block storey{6, 10, 20, 20, 0};
  // Each storey starts on top of the roof below it and is two cells narrower on every side: 20,
  // 16, 12 and 8 wide. Only the last roof is tall, as nothing stands on it.
  for (int level = 0; level < 4; ++level) {
    storey.y = below.Top();
    storey.height = 8;
    m.Corners(m.Box(storey, kCream), kSignalRed);
    m.Band(storey, 0, kSignalRed);
    for (Facade side : {m.South(storey), m.East(storey)})
      side.Patch(2, 1, storey.width - 4, 4, {kSignalRed, Finish::Door});
    const Block eaves = storey.Grown(1);
    below = m.Hip(eaves, kTeal, level < 3 ? Mason::kGentle : Mason::kEven, level < 3 ? 2 : 6);
    m.Corners(eaves.Above(2).Grown(1), kGold);
    storey = storey.Grown(-2);
  }
  m.trim.Lathe({16, below.Top(), 20}, {{0.5f, 0}, {0.4f, 2}, {1.2f, 3}, {0.3f, 4}, {0, 8}}, kGold, 6);

  m.Pave({13.5f, 0}, {5, 6}, kPaving);
  m.trim.Disc({25, 0.1f, 4}, 3.4f, kStone, 9).Disc({25, 0.2f, 4}, 2.8f, kWater, 9);
  m.Place(Prop::Blossom, {{3, 4}, {8.5f, 3}, {30, 8}});
  m.Place(Prop::Lamp, {{12.5f, 2}, {19.5f, 2}});
}

void Observatory(Mason& m) {
  const Block base = m.Box({2, 8, 28, 22, 7}, kNavy);
  m.Flat(base, kPaintWhite, kLilac);
  m.South(base).Windows(6, 2).Door(12, kGold, 4, 5);
  m.East(base).Windows(4, 2);

  const Vec2 centre{13, 19};
  const Block drum = m.Round(centre, 7, 7, 9, 9, kPaintWhite);
  m.Round(centre, drum.Top(), 1, 9, 9, kGold);
  m.Dome(centre, drum.Top() + 1, 9, 9, kSky);
  // The navy strip starts 8 above the drum's foot, at 15 where the dome begins, and runs up the 9
  // cells of the dome. Facade heights may go past the block they are measured from.
  m.South(drum).Window(7, 2, 4, 3).Patch(7, 8, 4, 9, Smooth(kNavy));
  m.East(drum).Window(7, 2, 4, 3);
  m.trim.Push({13, 19, 15}, {-58, 22, 0}).Cone({0, 0, 0}, {0, 11, 0}, 1.3f, 1.9f, kPaintWhite, 8);
  m.trim.Cylinder({0, 10, 0}, {0, 11.5f, 0}, 2.2f, kGold, 8).Disc({0, 11.6f, 0}, 1.6f, kNavy, 8).Pop();
  // A dish beside the dome.
  m.Box({25, 12, 2, 2, 3, 7}, kPaintWhite);
  m.trim.Push({26, 10, 13}, {-25, 60, 0})
      .Lathe({0, 0, 0}, {{0, 0}, {3.4f, 1.8f}, {0, 0.7f}}, kPaintWhite, 10);
  m.trim.Block({0, 0.5f, 0}, {0.4f, 3, 0.4f}, kSignalRed).Pop();

  m.Pave({13.5f, 0}, {5, 8}, kPaving);
  m.trim.Block({26, 0, 3.5f}, {1, 2, 1}, kStone).Sphere({26, 3.5f, 3.5f}, 1.8f, kTruckOrange);
  m.trim.Push({26, 3.5f, 3.5f}, {0, 0, 15}).Ring({0, 0, 0}, 2.3f, 3.2f, kButter, 12).Pop();
  m.Place(Prop::Pine, {{3, 3.5f}, {8, 3.5f}});
  m.Place(Prop::Lamp, {{12.3f, 1.5f}, {19.7f, 1.5f}});
}

void Castle(Mason& m) {
  const Block walls{4, 8, 24, 20, 10};
  m.Rim(walls, kStone);
  // A second ring inside the first and one course lower, which makes the wall two cells thick with
  // a walkway behind the battlements.
  m.Rim(walls.Grown(-1).Course(0, 9), kStone);
  m.Battlements(walls, kStone);

  const Block keep = m.Box({10, 16, 12, 11, 24}, kCream);
  m.Battlements(m.Box(keep.Above(2).Grown(1), kStone), kStone);
  m.South(keep).Storeys(2, 11, 6);
  m.East(keep).Storeys(2, 11, 6);
  Turret(m, {16, 22}, 26, 8, kSignalRed);
  for (const Vec2& corner : {Vec2{5, 9}, Vec2{27, 9}}) Turret(m, corner, 0, 15, kBlue);
  for (const Vec2& corner : {Vec2{5, 27}, Vec2{27, 27}}) Turret(m, corner, 0, 20, kBlue);

  const Block gatehouse = m.Box({11, 6, 10, 5, 13}, kStone);
  m.Battlements(gatehouse, kCream);
  m.South(gatehouse).Door(3, kWood, 4, 7).Picture(3, 8, {"####", "####", "####", ".##."}, Smooth(kSignalRed));

  // Water first, then the courtyard over it, so that the moat is what remains outside the walls.
  // The bridge runs from the edge of the lot to the gatehouse at z = 6.
  m.Pave({0.5f, 1.5f}, {31, 30}, kWater);
  m.Pave(Vec2{walls.x, walls.z}, Vec2{walls.width, walls.depth}, kTrack);
  m.trim.Block({16, 0, 3}, {4.4f, 0.5f, 6}, kClay);
  m.Hedge({1, 0}, {11, 1.3f});
  m.Hedge({20, 0}, {11, 1.3f});
  m.Place(Prop::Lamp, {{13, 0.7f}, {19, 0.7f}});
}

void Stadium(Mason& m) {
  const Block pitch{21, 17, 38, 22, 0};
  m.Pave({2, 0}, {76, 56}, kPaving);
  FootballPitch(m, pitch);
  Stands(m, pitch);
  Spectators(m, pitch);

  // Not built, only used to place openings on the wall that Stands makes: the pitch grown by 11 on
  // every side, 21 - 11 = 10 and 38 + 22 = 60. It must follow any change to the pitch or the
  // tiers.
  const Block outside{10, 6, 60, 44, 10};
  m.South(outside).Window(10, 4, 40, 3).Door(12, kBlue, 4, 3).Door(44, kBlue, 4, 3);
  m.East(outside).Window(10, 4, 24, 3).Door(20, kBlue, 4, 3);
  const Block gate = m.Box({34, 3, 12, 3, 11}, kBlue);
  m.South(gate).Door(3, kGold, 6, 5).Picture(3, 6, {"######", ".####.", "..##..", ".####."}, Smooth(kGold));
  // A striped roof over the main stand, with the scoreboard on it.
  for (int stripe = 0; stripe < 11; ++stripe) {
    // The back of the roof rests on the outer wall at 10 and is 4 high, so the canvas lies at 14
    // and the scoreboard stands on it at 15.
    const Block bay{18 + stripe * 4, 49, 4, 1, 4, 10};
    const Color canvas = stripe % 2 == 0 ? kBlue : kPaintWhite;
    m.Box(bay, canvas);
    m.Box({bay.x, 43, bay.width, 7, 1, bay.Top()}, canvas);
  }
  const Block board = m.Box({31, 48, 18, 1, 8, 15}, Smooth(kNavy));
  m.South(board).Picture(
      2, 1, {"###........#..", "..#.......##..", "###..###...#..", "#..........#..", "###.......###."},
      Smooth(kLamplight));
  for (const int x : {10, 69}) {
    for (const int z : {7, 48}) {
      m.Box({x, z, 1, 1, 19}, Smooth(kSteel));
      m.South(m.Box({x - 2, z, 5, 1, 4, 19}, Smooth(kNavy))).Patch(0, 0, 5, 3, Slats(kLamplight));
    }
  }
  for (const float x : {22, 27, 53, 58}) m.Flag({x, 15, 48.5f}, x < 40 ? kSignalRed : kGold);

  m.Place(Prop::Tree, {{4, 4}, {4, 28}, {4, 52}, {76, 4}, {76, 18}, {76, 38}, {76, 52}});
  m.Place(Prop::Lamp, {{20, 2}, {31, 2}, {49, 2}, {60, 2}});
}

// Both paths are 3 wide from 14.5, so they cross at the middle of the lot, 16, where the disc and
// the fountain are centred.
void Park(Mason& m) {
  m.Pave({14.5f, 0}, {3, 32}, kPaving);
  m.Pave({0, 14.5f}, {32, 3}, kPaving);
  m.trim.Disc({16, 0.2f, 16}, 8, kPaving, 16);
  Fountain(m, {16, 16}, 4.6f);
  m.Place(Prop::Tree, {{5, 27}, {27, 27}, {4, 5}});
  m.Place(Prop::Blossom, {{10, 29}, {28, 5}, {3, 21}});
  m.Place(Prop::Pine, {{22, 29}, {29, 21}});
  m.Place(Prop::Flowers, {{10, 4}, {22, 4}, {4, 11}, {28, 11}});
  m.Park(Prop::Bench, {11.5f, 21}, kWhite, -45);
  m.Park(Prop::Bench, {20.5f, 21}, kWhite, 45);
  m.Place(Prop::Lamp, {{13, 8}, {19, 8}});
}

}  // namespace pelvaro::recipes
