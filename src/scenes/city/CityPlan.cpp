/*
 * Computes the whole plan in one go: lots and streets come from a grid of blocks, and the
 * constructor then walks the lots in order. Before each lot but the first it adds the missing
 * streets beside it and those leading there, then the lot itself with its ways to unload. Routes
 * must be told of each street as it is planned, because the ways depend on what is built by then.
 * The resulting list of parts is the construction order, and lots and streets refer back to it by
 * index.
 */
#include "scenes/city/CityPlan.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "art/city/StreetModels.h"
#include "art/city/buildings/Recipes.h"
#include "engine/scene/Slot.h"
#include "scenes/city/Routes.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro::city {
namespace {

using namespace engine;
using namespace streets;

// Blocks are counted westwards and southwards from the first lot. Column 3 is the canal.
constexpr float kPitch = kStretchLength + kStreetWidth;
constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kCanalColumn = 3;
constexpr std::array kBridgeRows{1, 3};
/// The station has the track between itself and its street.
constexpr float kFarthestStreet = 10;
// Halfway between the edge of the road and the edge of the street. A road 8 wide in a street 12
// wide would give 5, between 4 and 6.
constexpr float kPavementOffset = (kRoadWidth + kStreetWidth) / 4;

/// At the south-west corner of that block.
Vec2 Junction(int column, int row) {
  // Column -1 is the outer end of the gate's street, half a street's width east of the gate.
  return Vec2{site::kCityGate.x + kStreetWidth / 2, site::kCityGate.z} - Vec2{column + 1, row} * kPitch;
}

Rect Block(int column, int row) {
  // The pitch is a lot plus a street, so half a street remains between the junction and the lot's
  // corner.
  return Rect::Around(Junction(column, row) + kPitch / 2, Vec2{kStretchLength});
}

// The order is the building order. The canal's opener must stay ahead of every lot west of the
// canal: trucks cross the bridges to reach those, and the bridges open only with that building.
// The station's lot ends at x -160, just west of the track at -158, and so does not follow the
// grid.
std::vector<Lot> LotsInOrder() {
  using namespace recipes;
  return {{"Cottage", Cottage, Block(0, 0)},
          {"Bakery", Bakery, Block(0, 1)},
          {"Farm", Farm, Block(1, 0)},
          {"Diner", Diner, Block(1, 1)},
          {"PetrolStation", PetrolStation, Block(0, 2)},
          {"Windmill", Windmill, Block(2, 0)},
          {"Townhouses", Townhouses, Block(2, 1)},
          {"Supermarket", Supermarket, Block(0, 3)},
          {"FireStation", FireStation, Block(1, 3)},
          {"Chapel", Chapel, Block(2, 3)},
          {"School", School, Block(0, 4)},
          {"Cinema", Cinema, Block(1, 4)},
          {"TownHall", TownHall, Block(2, 2)},
          {"Lighthouse", Lighthouse, Block(2, 4)},
          {"Museum", Museum, Block(4, 3)},
          {"Hospital", Hospital, Block(4, 4)},
          {"Observatory", Observatory, Block(4, 2)},
          {"Hotel", Hotel, Block(4, 1)},
          {"RailwayStation", RailwayStation, {{-176, -44}, {-160, -12}}},
          {"Pagoda", Pagoda, Block(5, 2)},
          {"Factory", Factory, Block(5, 4)},
          {"Apartments", Apartments, Block(5, 3)},
          {"Castle", Castle, Block(5, 1)},
          {"Stadium", Stadium, {{-147, -120}, {-107, -92}}},
          {"OfficeTowers", OfficeTowers, Block(4, 0)},
          {"Skyscraper", Skyscraper, Block(5, 0)}};
}

/// The street from the gate comes first. Each runs westwards or southwards.
std::vector<Street> AllStreets() {
  std::vector<Street> all{{Junction(-1, 0), Junction(0, 0)}};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (row > 0) all.push_back({Junction(column, row - 1), Junction(column, row)});
      const bool isBridge = column == kCanalColumn && std::ranges::count(kBridgeRows, row) > 0;
      // Column 0 gets no streets along x here, since its only one is the gate's street above. The
      // canal's column gets just the bridges. That makes 47 streets: the first, 24 along z, 20
      // along x and 2 bridges.
      if (isBridge || (column > 0 && column != kCanalColumn)) {
        all.push_back({Junction(column - 1, row), Junction(column, row), 0, isBridge});
      }
    }
  }
  return all;
}

std::vector<int> StreetsBeside(const Rect& area, const std::vector<Street>& all) {
  std::vector<int> beside;
  for (int index = 0; index < std::ssize(all); ++index) {
    const Vec2 middle = all[index].Middle();
    // Measures from the street's middle to the nearest point of the lot, so a street that merely
    // touches a corner is too far away.
    if (glm::distance(middle, glm::clamp(middle, area.min, area.max)) < kFarthestStreet)
      beside.push_back(index);
  }
  return beside;
}

/// Trucks unload all round a lot, first where the camera sees them best: east of it, then south of it.
std::vector<int> DeliveryStreets(const Lot& lot, const std::vector<Street>& all) {
  std::vector<int> beside = lot.streets;
  // At equal distance d the scores are d for east, 2d/3 for south, -2d/3 for north and -d for
  // west, and the highest comes first.
  std::ranges::stable_sort(beside, std::greater(), [&](int street) {
    return glm::dot(all[street].Middle() - lot.area.Centre(), Vec2{1, -2.0f / 3});
  });
  // The first lot has only the track from the gate.
  if (lot.part == 0) beside.resize(1);
  return beside;
}

/// Adds the streets beside a lot and those that lead to them, nearest first.
void PlanStreetsFor(const Lot& lot, Routes& routes, Plan& plan) {
  // Each round plans one street and marks it built, which is what brings the loop to its end.
  for (;;) {
    const std::optional<int> next = routes.NextToBuild(lot.streets);
    if (!next) return;
    // The size before the new part is added is the index that part will have.
    plan.streets[*next].part = static_cast<int>(plan.parts.size());
    Part& part = plan.parts.emplace_back(Part{false, *next});
    routes.AddWayToStartOf(*next, part);
    routes.MarkBuilt(*next);
  }
}

std::array<Line, 2> Parallels(const Street& street, float offset, float y) {
  const Vec3 from{street.from.x, y, street.from.y};
  const Vec3 to{street.to.x, y, street.to.y};
  // The right of the direction from `from` to `to`. The second line takes the other side and runs
  // backwards, so it too lies to the right of its own direction.
  const Vec3 right = glm::cross(kUp, Direction(to - from)) * offset;
  return {Line{from + right, to + right}, Line{to - right, from - right}};
}

Line Around(const Lot& lot, float offset, float y) {
  // The offset counts from the middle of the street, so a larger one lies closer to the lot. The
  // first corner is repeated at the end to close the loop.
  const Vec2 min = lot.area.min - (kStreetWidth / 2 - offset);
  const Vec2 max = lot.area.max + (kStreetWidth / 2 - offset);
  return {{min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}, {min.x, y, min.y}};
}

}  // namespace

// Runs the recipe anew on every call and keeps nothing, so hold on to the result where it is
// needed twice.
BuildingDesign Lot::Design() const {
  Mason mason(area.Size());
  recipe(mason);
  return mason.Finish();
}

std::array<Line, 2> Street::Lanes() const { return Parallels(*this, Routes::kLaneOffset, kRoadLevel); }
std::array<Line, 2> Street::Pavements() const { return Parallels(*this, kPavementOffset, kPavementLevel); }
Line LaneAround(const Lot& lot) { return Around(lot, Routes::kLaneOffset, kRoadLevel); }
Line PavementAround(const Lot& lot) { return Around(lot, kPavementOffset, kPavementLevel); }

Plan::Plan() : lots(LotsInOrder()), streets(AllStreets()) {
  // Keeps a reference to the streets, so none may be added or removed while the loop runs.
  Routes routes(streets);
  for (int index = 0; index < std::ssize(lots); ++index) {
    Lot& lot = lots[index];
    lot.height = static_cast<float>(lot.Design().bricks.Courses()) * Brickwork::kCellSize;
    lot.streets = StreetsBeside(lot.area, streets);
    // The first lot is supplied over the bare track. The street from the gate is planned only when
    // the second lot needs it, as part 1.
    if (index > 0) PlanStreetsFor(lot, routes, *this);
    // Must be set before the delivery streets are chosen: part 0 marks the first lot there, and 0
    // is also the default, so every lot would be left with a single street.
    lot.part = static_cast<int>(parts.size());
    Part& part = parts.emplace_back(Part{true, index});
    for (const int street : DeliveryStreets(lot, streets)) routes.AddWaysInto(street, part);
  }
  // Bridges count as built from the start and never become parts, so they take over the opener's
  // number once that is known.
  for (Street& street : streets) {
    if (street.isBridge) street.part = LotNamed(kCanalOpener).part;
  }
}

const Plan& Plan::Current() { return Slot<Plan>(); }

const Lot& Plan::LotNamed(std::string_view name) const {
  const auto found = std::ranges::find(lots, name, &Lot::name);
  if (found == lots.end()) throw std::out_of_range("No lot is named " + std::string(name));
  return *found;
}

// Recognises a street by its middle, half a pitch from the junction, whether or not it is built
// yet. The comparison is exact, so the plan's coordinates must add up without rounding.
std::array<bool, 4> Plan::ArmsOf(Vec2 junction) const {
  const auto leaves = [&](Vec2 direction) {
    const Vec2 middle = junction + direction * (kPitch / 2);
    return std::ranges::any_of(streets, [&](const Street& street) { return street.Middle() == middle; });
  };
  return {leaves({0, 1}), leaves({1, 0}), leaves({0, -1}), leaves({-1, 0})};
}

}  // namespace pelvaro::city
