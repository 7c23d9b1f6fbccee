/*
 * Builds the small houses, shops and farm buildings of the village on their lots, in cells and
 * with the south side as the front. A recipe puts up its walls, roofs them and cuts the openings,
 * then lays the ground, wide areas before the paths that cross them. Layers that sit on a roof use
 * fixed heights, each starting where the one below ends. Where a shape should lie over another it
 * comes later, so keep the order of the calls.
 */
#include "art/city/buildings/Recipes.h"

namespace pelvaro::recipes {

using namespace engine;
using namespace palette;
using enum Mason::Ridge;

namespace {

/// A row that runs east.
void Tulips(Mason& m, Vec2 first, int count, Color petals) {
  // The bed reaches half a spacing past the first and last flower. Seven tulips span 6 * 1.35 =
  // 8.1, so the bed is 9.45 wide; Block takes its middle, hence the length / 2.
  constexpr float kSpacing = 1.35f;
  const float length = kSpacing * static_cast<float>(count - 1);
  m.trim.Block({first.x + length / 2, 0, first.y}, {length + kSpacing, 0.5f, 1.8f}, kLeaf);
  for (int tulip = 0; tulip < count; ++tulip) {
    m.trim.Taper({first.x + kSpacing * static_cast<float>(tulip), 0.5f, first.y}, {0.5f, 0.8f, 0.5f}, {1, 1},
                 petals);
  }
}

}  // namespace

void Cottage(Mason& m) {
  const Block house = m.Box({10, 12, 12, 7, 6}, kCream);
  m.Band(house, 0, kStone);
  m.Gable(house, AlongX, kTerracotta, kCream);
  Chimney(m, {19, 15, 2, 2, 3, 10});
  Dormer(m, 12, 12, 7, kCream, kTerracotta);
  m.South(house).Door(5, kTeal).FlowerWindow(1, 2, kPink, 3, 2).FlowerWindow(8, 2, kPink, 3, 2);
  m.East(house).FlowerWindow(2, 2, kButter, 3);

  m.Pave({1.5f, 1.5f}, {29, 28}, kLawn);
  m.Pave({14.5f, 0}, {3, 12}, kPaving);
  // The water is smaller than the stone and 0.1 higher, which leaves a rim of 0.6 showing around
  // it.
  m.trim.Disc({26, 0.15f, 15}, 3.1f, kStone, 9).Disc({26, 0.25f, 15}, 2.5f, kWater, 9);
  // The two fences stop at 13.5 and 18.5, one cell clear of the path on both sides. The hedge
  // closes the garden at the back.
  Fence(m, {{13.5f, 1.5f}, {1.5f, 1.5f}, {1.5f, 28}});
  Fence(m, {{18.5f, 1.5f}, {30.5f, 1.5f}, {30.5f, 28}});
  m.Hedge({1, 28.5f}, {30, 1.5f});
  m.Place(Prop::Flowers, {{10, 6.5f}, {23, 6.5f}});
  m.Place(Prop::Tree, {{6, 24}, {26, 24}});
  m.Place(Prop::Blossom, {{5, 12}});
  m.Place(Prop::Lamp, {{19, 4}});
}

void Bakery(Mason& m) {
  const Block shop = m.Box({8, 14, 14, 10, 9}, kPink);
  m.Flat(shop, kPaintWhite, kCream);
  m.South(shop).Window(1, 1, 8, 4).Door(10, kTeal, 3, 5).Awning(0, 8, 14, kSignalRed);
  m.East(shop).Windows(2, 2, 3, 4);
  // A cupcake on the roof.
  m.Round({15, 19}, 9, 4, 3, 3, Slats(kClay));
  m.Dome({15, 19}, 13, 4, 2, Smooth(kPaintWhite));
  m.Dome({15, 19}, 15, 3, 2, Smooth(kPink));
  m.trim.Sphere({15, 17.9f, 19}, 1.3f, kSignalRed);

  m.Pave({3, 0}, {27, 15}, kPaving);
  m.Place(Prop::Parasol, {{8, 5}, {16, 4}, {26, 9}});
  m.Place(Prop::Tree, {{27, 27}, {4, 27}});
  m.Hedge({1, 1}, {1.5f, 20});
  m.Place(Prop::Flowers, {{27, 18}});
  m.Place(Prop::Lamp, {{28, 2}});
}

void Farm(Mason& m) {
  const Block barn = m.Box({5, 15, 12, 12, 6}, kSignalRed);
  m.Corners(barn, kPaintWhite);
  m.Gable(barn, AlongZ, kSlate, kSignalRed);
  m.South(barn).Door(3, kPaintWhite, 6, 5).Window(5, 6, 2, 2);
  m.East(barn).Window(2, 2, 2, 2);
  m.Round({23, 25}, 0, 13, 3, 3, kCream);
  // Same radius as the silo, so a hoop replaces a layer of its wall and doesn't stick out. It has
  // to come after the silo.
  for (const int hoop : {4, 9}) m.Round({23, 25}, hoop, 1, 3, 3, kSignalRed);
  m.Dome({23, 25}, 13, 3, 3, kSlate);
  for (const Block bale : {Block{19, 15, 3, 2, 2}, Block{23, 17, 3, 2, 2}}) m.Box(bale, kButter);

  m.Pave({7.5f, 0}, {7, 15}, kTrack);
  m.Pave({17, 1.5f}, {13, 11}, kWood);
  // Four rows 2.7 apart, all within the soil, which runs from z = 1.5 to 12.5.
  for (const float row : {2.5f, 5.2f, 7.9f, 10.6f}) m.Hedge({18, row}, {11, 1.1f});
  Fence(m, {{16, 13.5f}, {16, 0.7f}, {31, 0.7f}, {31, 13.5f}});
  m.Place(Prop::Tree, {{3, 7}, {29, 19}});
  m.Place(Prop::Lamp, {{6, 2}});
}

void Diner(Mason& m) {
  const Block diner = m.Box({5, 15, 20, 12, 6}, kMint);
  m.Band(diner, 0, kSignalRed);
  m.Flat(diner, kSignalRed, kPaintWhite);
  m.South(diner).Window(1, 2, 7, 3).Door(9, kSignalRed).Window(12, 2, 7, 3);
  m.East(diner).Window(1, 2, 10, 3);
  // A burger and a drink on the roof.
  const Vec2 burger{12, 21};
  // Each layer starts where the last one ends: 6, 8, 10, 11 and 12. Making one thicker means
  // lifting all those above it.
  m.Round(burger, 6, 2, 5, 5, Smooth(kSand));
  m.Round(burger, 8, 2, 5, 5, Smooth(kWood));
  m.Round(burger, 10, 1, 5, 5, Smooth(kLeaf));
  m.Round(burger, 11, 1, 5, 5, Smooth(kSignalRed));
  m.Dome(burger, 12, 5, 3, Rgb(0xF5A947));
  const Block cup = m.Box({19, 20, 4, 4, 6, 6}, Smooth(kSignalRed));
  // Recolours courses 2 and 3 of the cup, so it follows the cup. The lid then fills the layer at
  // 12, and the straw leaves it at 13.
  m.Box(cup.Course(2, 2), Smooth(kPaintWhite));
  m.Box(cup.Above(1), Smooth(kPaintWhite));
  m.trim.Beam({21, 13, 22}, {22, 17, 22}, {0.6f, 0.6f}, kButter);

  m.Pave({1, 0}, {30, 15}, kPaving);
  ParkingBays(m, {2, 1}, 3);
  m.Park(Prop::Car, {4.4f, 4.5f}, kCoral);
  m.Park(Prop::Car, {13.4f, 4.5f}, kSky);
  m.Place(Prop::Parasol, {{21, 6}, {27, 10}});
  m.Place(Prop::Pine, {{29, 22}, {28, 29}});
  m.Place(Prop::Lamp, {{29, 2}});
}

void PetrolStation(Mason& m) {
  const Block kiosk = m.Box({3, 21, 16, 9, 7}, kPaintWhite);
  Vent(m, m.Flat(kiosk, kBlue, kDeck), 1, 2);
  m.South(kiosk).Window(1, 1, 8, 4).Door(11, kBlue, 3, 5);
  const Block wash = m.Box({21, 19, 9, 11, 5}, kSky);
  m.Vault(wash, AlongZ, 3, kBlue, kSky);
  m.South(wash).Patch(2, 0, 5, 5, Slats(kPaintWhite));
  m.East(wash).Windows(3, 2, 2, 2);

  const Block canopy = m.Box({3, 9, 16, 6, 1, 8}, kPaintWhite);
  // A red rim one cell outside the canopy and in its layer, so the white roof is framed and not
  // covered.
  m.Rim(canopy.Grown(1), kSignalRed);
  m.Box({canopy.x, 11, canopy.width, 2, 1, 8}, kButter);
  for (const int x : {6, 14}) {
    m.Box({x, 10, 2, 1, 8}, Smooth(kPaintWhite));
    // The pumps are in front of the posts, from z = 8 to 10, and the posts start right behind
    // them.
    m.South(m.Box({x, 8, 2, 2, 4}, Smooth(kSignalRed))).Window(0, 2, 2, 1);
  }
  m.Box({27, 4, 1, 1, 8}, Smooth(kSteel));
  m.South(m.Box({24, 4, 7, 1, 7, 8}, Smooth(kSignalRed)))
      .Picture(1, 1, {"..#..", ".###.", "#####", "#####", ".###."}, Smooth(kButter));

  m.Pave({1, 0}, {30, 21}, kTarmac);
  m.Park(Prop::Car, {11, 4.5f}, kButter, 90);
  m.Park(Prop::Car, {25.5f, 13}, kMint);
  m.Hedge({23, 1}, {8, 1.5f});
  m.Place(Prop::Lamp, {{2, 2}});
}

void Windmill(Mason& m) {
  const Vec2 centre{14, 20};
  m.Round(centre, 0, 5, 7, 7, kBrickRed);
  m.Round(centre, 5, 1, 8, 8, kWood);
  const Block tower = m.Round(centre, 6, 14, 6, 4, kCream);
  m.Round(centre, 20, 7, 5, 1, kTeal);
  m.South(tower).Window(5, 5);
  m.East(tower).Window(5, 5);
  // The result of the brick base wasn't kept, so its surrounding box is written out: 14 - 7 = 7
  // and 20 - 7 = 13, and 14 cells each way.
  m.South({7, 13, 14, 14, 5}).Door(6, kTeal);
  // The hub is at x = 14 and 19 up, just below the cap. Its z of 12.8 is ahead of the brick base,
  // whose front is at 13.
  m.Sails({14, 19, 12.8f});
  const Block store = m.Box({21, 18, 7, 7, 4}, kCream);
  m.Gable(store, AlongX, kTeal, kCream);
  m.East(store).Door(2, kWood, 3, 4);

  m.Pave({12.5f, 0}, {3, 14}, kTrack);
  // Rows are 3 apart and a bed is 1.8 deep. Seven tulips fit west of the track and nine east of
  // it.
  for (const auto& [row, tulips] :
       {std::pair{2.0f, kSignalRed}, {5.0f, kGold}, {8.0f, kPink}, {11.0f, kPlum}}) {
    Tulips(m, {2, row}, 7, tulips);
    Tulips(m, {19, row}, 9, tulips);
  }
  m.Place(Prop::Tree, {{3, 28}, {28, 29}});
  m.Place(Prop::Lamp, {{16.7f, 2}});
}

void Townhouses(Mason& m) {
  struct House {
    int x;
    int height;
    Color wall;
    Color tiles;
    Color door;
  };
  // The houses are 9 wide and start 9 apart, so their walls touch.
  for (const House& each : {House{2, 11, kCoral, kSlate, kNavy}, House{11, 15, kButter, kBrickRed, kTeal},
                            House{20, 11, kSky, kPlum, kSignalRed}}) {
    const Block house = m.Box({each.x, 14, 9, 11, each.height}, each.wall);
    // The roof is drawn in by one cell, which leaves the front row free for the stepped gable.
    m.Gable(house.Grown(-1), AlongZ, each.tiles, each.wall);
    // Goes from wide to narrow: 9, 7, 5 and 3 cells. Each wall starts again at the top of the
    // house and is one higher than the last, so it replaces the middle of the white cap before it
    // and only the outer ends stay white. In reverse order the caps would cut across the gable.
    for (int step = 0; step < 4; ++step) {
      m.Box({house.x + step, house.z, 9 - 2 * step, 1, 2 + step, house.height}, each.wall);
      m.Box({house.x + step, house.z, 9 - 2 * step, 1, 1, house.height + step + 1}, kPaintWhite);
    }
    m.South(house).Door(1, each.door).FlowerWindow(5, 2, kLeaf, 3, 2).Storeys(2, 6, 4);
    // Sits above the walls, in the stepped gable, so it must wait for the loop.
    m.South(house).Window(3, each.height, 3, 2);
    m.Pave({each.x + 0.5f, 0}, {3, 14}, kPaving);
    m.Hedge({each.x + 4, 2}, {5, 1.5f});
    m.Place(Prop::Flowers, {{each.x + 6.5f, 9}});
  }
  // Only the last house has its east side open. These figures repeat its block, so keep them in
  // step with the list.
  m.East({20, 14, 9, 11, 11}).Storeys(2, 2, 4);
  m.Place(Prop::Tree, {{7, 29}, {25, 29}});
  m.Place(Prop::Lamp, {{30.5f, 2}});
}

}  // namespace pelvaro::recipes
