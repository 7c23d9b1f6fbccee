/*
 * Each recipe builds one building on the Mason it is given, from the main walls to the paving and
 * props. Walls come before their roofs and windows, because later paint replaces earlier paint and
 * a Facade only finds bricks that stand. Many positions are plain numbers worked out from the
 * blocks around them, so a changed height or width must be followed through the rest of its
 * recipe.
 */
#include "art/city/buildings/Recipes.h"

namespace pelvaro::recipes {

using namespace engine;
using namespace palette;
using enum Mason::Ridge;

void Hospital(Mason& m) {
  const Block wards = m.Box({2, 18, 28, 12, 22}, kPaintWhite);
  // Above the ground band, these lie just under the window rows, which start at courses 7, 12 and
  // 17.
  for (const int course : {0, 6, 11, 16}) m.Band(wards, course, kSky);
  const Block deck = m.Flat(wards, kSky, kDeck);
  Vent(m, deck, 21, 5);
  m.South(wards).Storeys(1, 2, 5, 26);
  m.East(wards).Storeys(1, 2, 5, 10);

  const Block stairs = m.Box({4, 15, 10, 9, 27}, kPaintWhite);
  m.Flat(stairs, kTeal, kDeck);
  m.South(stairs).Window(2, 0, 6, 5).Ledge(1, 5, 8, 2, kTeal).Window(3, 7, 4, 10);
  // Six rows from course 19 fill 19 to 24, above the stair window that ends at 16.
  m.South(stairs).Picture(2, 19, {"..##..", "..##..", "######", "######", "..##..", "..##.."}, Smooth(kTeal));

  const Block casualty = m.Box({16, 4, 14, 14, 8}, kMint);
  m.Flat(casualty, kPaintWhite, Smooth(kSlate));
  m.South(casualty).Patch(1, 0, 5, 5, Slats(kPaintWhite)).Window(8, 2, 5, 3);
  m.East(casualty).Windows(3, 2, 3, 3);
  // The middle of the casualty roof, whose deck tops out at 8; the 0.1 keeps the markings clear of
  // it.
  m.trim.Push({23, 8.1f, 11})
      .Ring({0, 0, 0}, 4.4f, 5.1f, kGold, 16)
      .Plane({0, 0, 0}, {2.2f, 0.9f}, kPaintWhite);
  m.trim.MirrorX([&] { m.trim.Plane({1.55f, 0, 0}, {0.9f, 5}, kPaintWhite); }).Pop();

  m.Pave({5, 0}, {26, 18}, kPaving);
  m.Park(Prop::Car, {12, 5}, kPaintWhite);
  m.Place(Prop::Tree, {{2.5f, 4}, {2.5f, 11}});
  m.Place(Prop::Lamp, {{6.5f, 1.5f}});
}

void Factory(Mason& m) {
  const Block shed = m.Box({2, 9, 21, 21, 10}, kBrickRed);
  m.Band(shed, 0, kStone);
  // Three saw teeth, glazed towards the east.
  for (int tooth = 0; tooth < 3; ++tooth) {
    const int x = shed.x + tooth * 7;
    // Each step starts two cells further east and is two shorter, 7, 5, 3 and 1, so the east faces
    // line up in one upright wall for the glass.
    for (int step = 0; step < 4; ++step)
      m.Box({x + step * 2, shed.z, 7 - step * 2, shed.depth, 1, 10 + step}, kSlate);
    m.East({x, shed.z, 7, shed.depth, 4, 10}).Window(1, 0, shed.depth - 2, 3);
  }
  m.South(shed).Patch(2, 0, 6, 6, Slats(kMachineYellow)).Window(10, 3, 4, 5).Window(15, 3, 4, 5);
  m.East(shed).Windows(4, 3, 3, 5);

  for (const auto& [z, stripes] : {std::pair{27.0f, 8}, {19.0f, 6}}) {
    m.Round({27, z}, 0, 10, 3, 3, kStone);
    for (int stripe = 0; stripe < stripes; ++stripe) {
      // Stripes are three courses high, so the chimneys end at courses 34 and 28, where `mouth`
      // lies.
      m.Round({27, z}, 10 + stripe * 3, 3, 3, 3, stripe % 2 == 0 ? kPaintWhite : kSignalRed);
    }
    const Vec3 mouth{27, 10 + stripes * 3, z};
    m.trim.Disc(mouth + kUp * 0.1f, 1.9f, kTyre, 8).Lump(mouth + Vec3{0.5f, 2.5f, 0}, Vec3{1.7f}, kWhite, 1);
    m.trim.Lump(mouth + Vec3{2, 5.5f, 0.5f}, Vec3{2.3f}, kWhite, 2);
  }
  m.Round({27, 9}, 0, 7, 4, 4, Smooth(kTeal));
  // Sits on the tank's seven courses with the same radius, and adds two more.
  m.Dome({27, 9}, 7, 4, 2, Smooth(kPaintWhite));
  m.Box(m.Box({12, 2, 8, 4, 3}, Slats(kBlue)).Above(1).Grown(-2, -1), kClay);

  m.Pave({1, 0}, {30, 31}, kTarmac);
  m.Place(Prop::Lamp, {{2, 2}, {30, 2}});
  m.Hedge({22, 1}, {6, 1.5f});
}

void Hotel(Mason& m) {
  const Block rooms = m.Box({2, 19, 28, 11, 26}, kPink);
  const Block wing = m.Box({2, 5, 11, 14, 16}, kPink);
  m.Box(rooms.Course(0, 6), kCream);
  m.Box(wing.Course(0, 6), kCream);
  // Hip widens its first step by one, so shrinking the white course first keeps the roof flush
  // with it. Three steps from course 27 leave a flat top at 30, which carries the sign.
  m.Hip(m.Box(rooms.Above(1), kPaintWhite).Grown(-1), kTeal, Mason::kEven, 3);
  m.Flat(wing, kPaintWhite, kSandstone);
  m.South(rooms).Storeys(5, 7, 5, 4).Window(13, 1, 13, 4);
  m.East(rooms).Storeys(2, 2, 5, 3);
  for (const int course : {6, 11, 16, 21}) {
    // Balconies for the three right-hand window columns, clear of the wing. Windows puts its five
    // columns at 2, 7, 12, 17 and 22, and each ledge lies a course below its row.
    for (const int u : {12, 17, 22}) m.South(rooms).Ledge(u, course, 4, 1, kTeal);
  }
  m.South(wing).Door(3, kGold, 5, 4).Awning(1, 6, 9, kTeal).Storeys(2, 7, 5, 3);
  m.East(wing).Storeys(3, 2, 5, 3);
  const Block sign = m.Box({7, 22, 18, 1, 6, 30}, Smooth(kNavy));
  for (const float u : {3.5f, 9.0f, 14.5f}) m.South(sign).Star(u, 3, 2.5f, kGold);
  m.trim.Lathe({7.5f, 16, 11}, {{0.2f, 0}, {0.2f, 3}, {3, 3}, {0, 4.4f}}, kTeal, 8);

  m.Pave({1, 0}, {30, 19}, kPaving);
  // The pool edge shows 0.7 cells on all sides of the water. Pave lifts the water to layer 3, at
  // 0.18, so the ring at 0.3 floats just above it.
  m.Pave({15.3f, 5.3f}, {14.4f, 9.4f}, kPaintWhite);
  m.Pave({16, 6}, {13, 8}, kWater);
  m.trim.Ring({20, 0.3f, 10}, 0.6f, 1.3f, kCoral, 8);
  m.Place(Prop::Parasol, {{18, 2.6f}, {26, 2.6f}});
  m.Place(Prop::Lamp, {{2, 1.5f}, {12.5f, 1.5f}});
}

void Apartments(Mason& m) {
  constexpr int kStorey = 6;
  int storey = 0;
  for (const Color wall : {kCoral, kButter, kMint, kSky, kLilac, kPink}) {
    // The west and north walls stay in line while the south and east ones step back three cells a
    // storey, leaving terraces. The sixth flat is still 13 by 11.
    const int setBack = storey * 3;
    const Block flat = m.Box({2, 4 + setBack, 28 - setBack, 26 - setBack, kStorey, storey * kStorey}, wall);
    m.Flat(flat, kPaintWhite, storey % 2 == 0 ? kLawn : kSandstone);
    m.South(flat).Windows(flat.width / 6, 2, 4, 3);
    m.East(flat).Windows(flat.depth / 6, 2, 4, 3);
    // Two cells in from the south-east corner, on the terrace that the next storey leaves free.
    m.trim.Lump(Vec3{flat.x + flat.width - 2, flat.Top() + 1.4f, flat.z + 2}, Vec3{1.6f}, kLeaf, storey);
    ++storey;
  }
  m.South({2, 4, 28, 26, kStorey}).Door(13, kNavy, 2, 5);
  // Stands on the top roof, at 6 storeys of 6 courses. The cone follows at 40, so both heights
  // depend on kStorey and the number of colours.
  m.Round({7, 25}, 36, 4, 3, 3, Slats(kClay));
  m.Round({7, 25}, 40, 3, 3, 1, kBrickRed);

  m.Pave({13.5f, 0}, {5, 4}, kPaving);
  m.Hedge({2, 1}, {9, 1.5f});
  m.Hedge({21, 1}, {9, 1.5f});
  m.Place(Prop::Lamp, {{12.3f, 1.5f}, {19.7f, 1.5f}});
}

void OfficeTowers(Mason& m) {
  const Block lobby = m.Box({1, 8, 30, 22, 6}, kPaintWhite);
  m.Flat(lobby, kTeal, kLawn);
  m.South(lobby).Window(1, 0, 28, 5).Ledge(11, 5, 8, 2, kTeal);
  m.East(lobby).Window(1, 0, 20, 5);

  for (const auto& [x, height] : {std::pair{2, 41}, {19, 33}}) {
    const Block tower = m.Box({x, 13, 11, 15, height, 6}, kTeal);
    m.Corners(tower, kPaintWhite);
    // One window of 9 on a side of 11 leaves a column at each end, which keeps the white corners
    // visible.
    m.South(tower).Storeys(1, 1, 4, 9);
    m.East(tower).Storeys(1, 1, 4, 13);
    // A roof that leans towards the south.
    for (int step = 0; step < 7; ++step) {
      // The north edge stays at z 28 while the depth shrinks from 15 to 3, two cells a step. The
      // navy box then repaints all but the outer columns, which stay as white edges.
      const Block slope{x, 13 + step * 2, 11, 15 - step * 2, 1, tower.Top() + step};
      m.Box(m.Box(slope, kPaintWhite).Grown(-1, 0), kNavy);
    }
    // Foot on the seventh step, in the middle of its last three rows.
    m.trim.Block({x + 5.5f, tower.Top() + 7, 26.5f}, {0.4f, 6, 0.4f}, kSignalRed);
  }
  // Fills the six columns between the towers, x 13 to 18, at a height that both of them reach.
  const Block skyway = m.Box({13, 13, 6, 5, 5, 26}, kTruckOrange);
  m.South(skyway).Window(0, 1, 6, 3);

  m.Pave({1, 0}, {30, 8}, kPaving);
  m.Place(Prop::Tree, {{4, 3.5f}, {28, 3.5f}});
  m.Place(Prop::Flowers, {{9.5f, 3}, {22.5f, 3}});
  m.Place(Prop::Lamp, {{13, 1.5f}, {19, 1.5f}});
}

void Skyscraper(Mason& m) {
  // With a height of 0 this is only the ground plan, which lets the loop put the first stage on it
  // like any other.
  Block stage{2, 3, 28, 28, 0};
  for (const auto& [height, setBack] : {std::pair{17, 0}, {25, 3}, {17, 3}, {7, 3}}) {
    // The stages are 28, 22, 16 and 10 wide and end at courses 17, 42, 59 and 66. Drawing in by
    // three leaves the parapet and gold corners below standing free.
    stage = m.Box(stage.Above(height).Grown(-setBack), kSandstone);
    m.Flat(stage, kGold, kNavy);
    m.Corners(stage.Above(3), kGold);
    const int bays = stage.width / 5;
    // Starting at course 1 and two courses short of the stage, the glass leaves a course of stone
    // below and above.
    m.South(stage).Windows(bays, 1, 3, height - 2);
    m.East(stage).Windows(bays, 1, 3, height - 2);
  }
  // Steps 8, 6, 4 and 2 wide, three courses each, rise from 66 to 78, just under the Mason's limit
  // of 80 courses. The mast above is trim, which that limit does not cut.
  const int tip = m.Hip(stage.Grown(-2), kGold, {3, 1}).Top();
  m.trim.Taper({16, tip, 17}, {1, 9, 1}, {0.2f, 0.2f}, kPaintWhite)
      .Sphere({16, tip + 9, 17}, 0.7f, kSignalRed, 0);
  const Block porch = m.Box({11, 1, 10, 2, 8}, kNavy);
  m.Box(porch.Above(1), kGold);
  m.South(porch).Door(2, kGold, 6, 6);

  m.Pave({0, 0}, {32, 32}, kPaving);
  m.Place(Prop::Flowers, {{5, 1.5f}, {27, 1.5f}});
  m.Place(Prop::Lamp, {{9.5f, 1}, {22.5f, 1}});
}

}  // namespace pelvaro::recipes
