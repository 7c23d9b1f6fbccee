/*
 * Builds the civic and shopping buildings of the town, each as one run of calls on a Mason. A
 * recipe usually raises its main block, trims and roofs it, cuts openings, then adds a second
 * block such as a tower, and ends with paving and props. Blocks returned by one call feed the
 * next, as when a belfry stands on a roof and carries another. Many positions are plain numbers
 * that repeat sums made elsewhere in the same recipe, so moving a wall means moving what is lined
 * up with it.
 */
#include "art/city/buildings/Recipes.h"

namespace pelvaro::recipes {

using namespace engine;
using namespace palette;
using enum Mason::Ridge;

void Supermarket(Mason& m) {
  const Block hall = m.Box({2, 14, 28, 16, 8}, kCream);
  m.Band(hall, 7, kLeaf);
  const Block deck = m.Flat(hall, kLeaf, kDeck);
  // Vent counts from the corner of the deck, not of the lot, so the block that Flat returns has to
  // be passed on.
  for (const int x : {2, 7}) Vent(m, deck, x, 9);
  for (const int z : {19, 24}) m.Box({21, z, 6, 3, 1, 8}, kWindow);
  m.South(hall)
      .Window(1, 1, 8, 3)
      .Window(19, 1, 8, 3)
      .Awning(0, 6, 9, kTruckOrange)
      .Awning(19, 6, 9, kTruckOrange);
  m.East(hall).Patch(8, 0, 6, 5, Slats(kTruckOrange)).Window(2, 2, 4, 3);
  // Fills x from 11 to 21, just between the two shop windows, which end at 11 and start at 21.
  const Block porch = m.Box({11, 12, 10, 3, 15}, kLeaf);
  m.Box(porch.Above(1), kPaintWhite);
  m.South(porch)
      .Window(2, 0, 6, 5)
      .Picture(1, 7, {"##......", ".#######", ".#######", ".######.", ".#......", ".######.", "..#..#.."},
               Smooth(kPaintWhite));

  m.Pave({1, 0}, {30, 14}, kPaving);
  ParkingBays(m, {2, 0.5f}, 6);
  // The cars stand a multiple of 4.5 apart, one step for each bay: 4.4, then 17.9 three bays on
  // and 26.9 five bays on.
  m.Park(Prop::Car, {4.4f, 4}, kSignalRed);
  m.Park(Prop::Car, {17.9f, 4}, kLilac);
  m.Park(Prop::Car, {26.9f, 4}, kPaintWhite);
  m.Place(Prop::Lamp, {{2, 9.5f}, {30, 9.5f}});
}

void FireStation(Mason& m) {
  const Block tower = m.Box({2, 20, 8, 8, 20}, kSignalRed);
  m.Band(tower, 19, kPaintWhite);
  // Belfry answers the open space between its posts, and the roof goes on top of that. Shrinking
  // the tower by one first leaves a ledge around the posts.
  m.Hip(Belfry(m, tower.Grown(-1), 4, kPaintWhite), kNavy);
  m.South(tower).Door(3, kNavy).Storeys(1, 7, 6);
  m.East(tower).Windows(1, 15);

  const Block hall = m.Box({10, 15, 20, 14, 13}, kSignalRed);
  m.Band(hall, 7, kPaintWhite);
  const Block deck = m.Flat(hall, kPaintWhite, kDeck);
  Vent(m, deck, 13, 7);
  m.South(hall).Patch(2, 0, 7, 6, Slats(kPaintWhite)).Patch(11, 0, 7, 6, Slats(kPaintWhite)).Windows(5, 9);
  m.East(hall).Windows(3, 2).Windows(3, 9);
  m.South(m.Box({16, 15, 8, 1, 6, 13}, kPaintWhite))
      .Picture(1, 0, {"...#..", "..##..", ".####.", "######", ".####."}, Smooth(kTruckOrange));

  // The engine, out on the forecourt.
  const Block engine = m.Box({22, 3, 5, 10, 3, 1}, Smooth(kSignalRed));
  const Block cab = m.Box({22, 3, 5, 3, 1, 4}, Smooth(kPaintWhite));
  m.South(engine).Window(0, 1, 5, 2);
  m.East(engine).Window(0, 1, 2, 2).Patch(4, 1, 5, 2, Slats(kSteel));
  for (const int axle : {4, 10}) m.Box({22, axle, 5, 2, 1}, Smooth(kTyre));
  m.Box(cab.Above(1).Grown(-1), Smooth(kBlue));
  m.trim.Beam({24.5f, 4.4f, 12.5f}, {24.5f, 6, 6}, {2, 0.4f}, kButter);

  m.Pave({10, 0}, {21, 15}, kTarmac);
  m.Pave({4.5f, 0}, {3, 20}, kPaving);
  // The gold lines mark the edges of the west garage door, which covers x from 12 to 19: 12 to
  // 12.4 and 18.6 to 19.
  for (const float x : {12.0f, 18.6f}) m.Pave({x, 2}, {0.4f, 12}, kGold);
  m.Hedge({1, 2}, {1.5f, 15});
  m.Place(Prop::Lamp, {{9, 2}});
}

void School(Mason& m) {
  const Block wings = m.Box({2, 18, 28, 11, 11}, kButter);
  m.Band(wings, 0, kBrickRed);
  m.Band(wings, 5, kPaintWhite);
  m.Hip(wings, kBrickRed);
  m.South(wings).Storeys(8, 2, 4);
  m.East(wings).Storeys(3, 2, 4);
  for (const int x : {5, 23}) Dormer(m, x, 18, 12, kCream, kBrickRed);

  const Block middle = m.Box({11, 15, 10, 9, 13}, kCream);
  m.Gable(middle, AlongZ, kBrickRed, kCream);
  // The clock is centred 13 up, level with the top of the walls, so its upper half lies on the
  // gable. The roof must be there before it.
  m.South(middle).Door(3, kBlue, 4, 5).Ledge(2, 5, 6, 1, kBlue).Windows(2, 7).Clock(5, 13, 1.9f);
  // The box starts at 16, above the walls' 13, and straddles the ridge, which runs along x = 16.
  m.Hip(Belfry(m, m.Box({14, 20, 4, 4, 4, 16}, kPaintWhite), 3, kPaintWhite), kBlue);

  m.Pave({13.5f, 0}, {5, 15}, kPaving);
  m.Pave({1.5f, 2}, {10.5f, 12}, kCoral);
  // The ring and the line share the middle of the playground: 1.5 + 10.5 / 2 = 6.75 and 2 + 12 / 2
  // = 8. The height of 0.15 lifts them off the paving.
  m.trim.Ring({6.75f, 0.15f, 8}, 1.8f, 2.2f, kPaintWhite, 10)
      .Plane({6.75f, 0.15f, 8}, {10.5f, 0.4f}, kPaintWhite);
  // The school bus.
  const Block bus = m.Box({20, 3, 11, 4, 4, 1}, Smooth(kMachineYellow));
  m.South(bus).Window(1, 1, 9, 2);
  m.East(bus).Window(0, 1, 4, 2);
  for (const int axle : {21, 28}) m.Box({axle, 3, 2, 4, 1}, Smooth(kTyre));
  m.Flag({21, 0, 12}, kBlue, 11);
  m.Place(Prop::Tree, {{28, 13}});
  m.Place(Prop::Lamp, {{12.8f, 1.5f}});
}

void Chapel(Mason& m) {
  const Block nave = m.Box({10, 14, 19, 12, 10}, kPaintWhite);
  m.Band(nave, 0, kStone);
  m.Gable(nave, AlongX, kPlum, kPaintWhite);
  for (const int x : {14, 22}) Dormer(m, x, 14, 11, kPaintWhite, kPlum);
  // A pier stands to the right of each window, at 6, 12 and 18; the last is the final column of a
  // nave 19 wide.
  for (const int u : {3, 9, 15}) m.South(nave).Window(u, 2, 2, 5).Ledge(u + 3, 0, 1, 1, kStone, 6);
  m.East(nave).Windows(2, 2, 2, 5).Window(5, 9, 2, 3);

  const Block tower = m.Box({3, 12, 8, 8, 20}, kPaintWhite);
  for (const int course : {0, 8, 14, 19}) m.Band(tower, course, kStone);
  m.South(tower).Door(2, kWood, 4, 6).Window(3, 10).Patch(2, 15, 4, 3, Slats(kWood));
  m.East(tower).Patch(2, 15, 4, 3, Slats(kWood));
  // The height of the roof isn't worked out here but read from the block it returns, so the cross
  // stays on the tip when the slope changes.
  const int tip = m.Hip(tower.Grown(-1), kPlum, {3, 1}).Top();
  m.trim.Block({7, tip, 16}, {0.4f, 3, 0.4f}, kGold).Sphere({7, tip + 3, 16}, 0.9f, kGold, 0);

  m.Pave({5, 0}, {4, 12}, kPaving);
  m.Hedge({11, 1}, {19, 1.5f});
  m.Place(Prop::Blossom, {{27, 7}});
  m.Place(Prop::Flowers, {{14, 8}, {20, 8}});
  m.Place(Prop::Pine, {{2.5f, 5}, {4, 28}});
  m.Place(Prop::Lamp, {{10, 4}});
}

void Cinema(Mason& m) {
  const Block hall = m.Box({4, 15, 22, 15, 11}, kPlum);
  m.Vault(hall, AlongZ, 5, kLilac, kPlum);
  m.Band(hall, 10, kGold);
  // The first entry names std::pair and so sets the type of the list; the others are converted to
  // it.
  for (const auto& [u, poster] : {std::pair{1, kCoral}, {6, kMint}, {11, kButter}}) {
    m.East(hall).Patch(u, 2, 3, 6, Smooth(poster)).Patch(u + 1, 4, 1, 2, Smooth(kPaintWhite));
  }

  const Block front = m.Box({3, 12, 24, 3, 14}, kNavy);
  m.Box(front.Above(1), kGold);
  // Starts at 14, in the same layer as the gold lip of the front, and replaces the middle of it.
  // Built the other way round, the lip would cut through the crest.
  const Block crest = m.Box({9, 12, 12, 3, 6, 14}, kNavy);
  // Two gold layers, the upper one 3 cells shorter at both ends but just as deep: 12 wide, then 6.
  m.Box(m.Box(crest.Above(1), kGold).Above(1).Grown(-3, 0), kGold);
  m.South(front)
      .Door(7, kSignalRed, 10, 5)
      .Window(2, 1, 3, 4)
      .Window(19, 1, 3, 4)
      .Window(2, 9, 3, 4)
      .Window(19, 9, 3, 4);
  m.South(front).Star(12, 15, 4.4f, kGold);
  const Block marquee = m.Box({8, 9, 14, 3, 2, 7}, Smooth(kSignalRed));
  for (int bulb = 1; bulb < marquee.width; bulb += 3)
    m.South(marquee).Patch(bulb, 0, 1, 1, Smooth(kLamplight));

  // A tub of popcorn.
  const Block tub = m.Box({25, 3, 5, 5, 5}, Smooth(kPaintWhite));
  // Stripes at 0, 2 and 4 of a tub 5 wide, so that red meets red at the corner between the two
  // faces.
  for (const int u : {0, 2, 4}) {
    m.South(tub).Patch(u, 0, 1, 5, Smooth(kSignalRed));
    m.East(tub).Patch(u, 0, 1, 5, Smooth(kSignalRed));
  }
  m.Dome({27.5f, 5.5f}, 5, 2.6f, 2, kButter);

  m.Pave({1, 0}, {30, 15}, kPaving);
  m.Pave({12, 0}, {6, 12}, kSignalRed);
  m.Place(Prop::Lamp, {{10, 2}, {20, 2}});
  m.Place(Prop::Tree, {{4, 4}});
  m.Hedge({29, 16}, {1.5f, 14});
}

void TownHall(Mason& m) {
  const Block hall = m.Box({2, 16, 28, 13, 13}, kCoral);
  m.Band(hall, 0, kStone);
  m.Band(hall, 6, kCream);
  m.Corners(hall, kCream);
  m.Hip(hall, kSlate, Mason::kSteep, 3);
  m.South(hall).Storeys(8, 2, 6);
  m.East(hall).Storeys(3, 2, 6);
  for (const int x : {4, 24}) Dormer(m, x, 15, 14, kCream, kSlate);

  const Block tower = m.Box({11, 13, 10, 10, 27}, kCream);
  for (const int course : {6, 13, 18}) m.Band(tower, course, kCoral);
  m.South(tower).Door(3, kWood, 4, 5).Ledge(2, 7, 6, 2, kPaintWhite).Window(3, 8, 4, 4).Windows(2, 15, 2, 2);
  m.South(tower).Clock(5, 22.3f, 3);
  m.East(tower).Clock(5, 22.3f, 3);
  // Roof, belfry and top roof are stacked through their return values. The lower roof is cut off
  // at the top, which gives the belfry a floor to stand on.
  const Block lantern = Belfry(m, m.Hip(tower, kCopper, Mason::kEven, 4).Grown(-1), 3, kCream);
  m.Flag({16, m.Hip(lantern, kCopper, Mason::kSteep).Top(), 18}, kSignalRed, 5);

  m.Pave({1, 0}, {30, 16}, kPaving);
  Fountain(m, {16, 5}, 3.8f);
  m.Hedge({3, 12}, {7, 1.5f});
  m.Hedge({22, 12}, {7, 1.5f});
  m.Place(Prop::Blossom, {{4, 4}, {28, 4}});
  m.Place(Prop::Lamp, {{9.5f, 2}, {22.5f, 2}});
}

void Lighthouse(Mason& m) {
  const Vec2 centre{11, 19};
  m.Round(centre, 0, 2, 9, 9, kRock);
  constexpr int kStripe = 5;
  // Six stripes of 5 cells run from 2 to 32. The integer division narrows the tower after every
  // second one, giving radii 6, 6, 5, 5, 4 and 4, so each width shows one red and one white
  // stripe.
  for (int stripe = 0; stripe < 6; ++stripe) {
    const int narrowing = stripe / 2;
    const float radius = static_cast<float>(6 - narrowing);
    m.Round(centre, 2 + stripe * kStripe, kStripe, radius, radius,
            stripe % 2 == 0 ? kSignalRed : kPaintWhite);
  }
  // Never built: the box around the round tower at its widest, 11 - 6 = 5 and 19 - 6 = 13, which
  // gives door and windows a flat face to be measured on.
  const Block tower{5, 13, 12, 12, 30, 2};
  m.South(tower).Door(5, kNavy).Storeys(1, 6, 10);
  m.East(tower).Storeys(1, 6, 10);
  // The gallery at 32, the lamp room at 33 and the roof at 38 are plain numbers that build on the
  // six stripes, so a change to kStripe has to be carried over to them.
  m.Round(centre, 32, 1, 6, 6, kNavy);
  m.Corners(m.Box({8, 16, 6, 6, 5, 33}, Smooth(kLamplight)), Smooth(kNavy));
  m.Round(centre, 38, 4, 4, 1, kSignalRed);

  const Block house = m.Box({20, 13, 9, 13, 6}, kPaintWhite);
  m.Gable(house, AlongZ, kBlue, kPaintWhite);
  Chimney(m, {24, 22, 2, 2, 4, 9});
  m.South(house).Door(1, kSignalRed).Window(5, 2, 3, 2).Window(3, 6, 3, 2);
  m.East(house).Windows(3, 2, 2, 2);

  m.Pave({1, 1}, {30, 30}, kSand);
  m.Pave({9.5f, 0}, {3, 11}, kClay);
  m.trim.Lump({3.5f, 0.6f, 7}, {2.2f, 1.8f, 2}, kRock, 2).Lump({6, 0.3f, 4}, {1.3f, 1, 1.3f}, kStone, 4);
  m.Place(Prop::Parasol, {{19, 5}, {27, 6}});
  m.Place(Prop::Lamp, {{14, 2}});
  m.Place(Prop::Pine, {{27, 29.5f}});
}

}  // namespace pelvaro::recipes
