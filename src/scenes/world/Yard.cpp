/*
 * Builds the still parts of the site: tarmac, concrete, paint and spills as one ground mesh, and
 * fences, barriers and cones as instance batches. Measures come from the site plan. What surrounds
 * a pit is worked out for the first one and moved along z for the others. BuildStores makes the
 * camp's floor and goods separately, under a parent of the caller's choice. YardGround is both the
 * source of the tarmac and the answer to callers who ask what ground is taken.
 */
#include "scenes/world/Yard.h"

#include <cmath>

#include "art/city/CityColors.h"
#include "art/world/Nature.h"
#include "art/world/PitShape.h"
#include "art/world/SiteProps.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/Scatter.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {
namespace {

using namespace engine;
using site::Grown;

constexpr Color kConcrete = Rgb(0xE3DCCB);
constexpr Color kSpiltSand = palette::kSand.MixedWith(palette::kClay, 0.25f);
// Each coat of the ground lies a little above the one below it.
constexpr float kSlabLevel = 0.015f;
constexpr float kPaintLevel = 0.03f;
// Above the paint, so that spilt sand covers the markings.
constexpr float kSpillLevel = 0.045f;
constexpr float kLineWidth = 0.2f;
/// The concrete at each end of a pit, where machines line up with their lanes.
constexpr float kBayLength = 4.2f;
// Reaches x = 28 + 11.5 = 39.5, which leaves 2.5 units to the fence at 42.
constexpr float kApronWidth = 11.5f;
constexpr float kSouthRim = 1.6f;

// These are the pieces around the first pit.
Rect CrossRoad() {
  // From x 0 to 39.5 and z 11 to 18, between the pit and the camp.
  return {{0, site::kFirstPit.max.y}, {site::kFirstPit.max.x + kApronWidth, site::kGarage.min.y}};
}
Rect FarApron() {
  // Starts where the pit ends and stops where the cross road begins, so the two touch without
  // overlapping: x 28 to 39.5, z -12.6 to 11.
  return {{site::kFirstPit.max.x, site::kFirstPit.min.y - kSouthRim}, {CrossRoad().max.x, CrossRoad().min.y}};
}
Rect SouthRim() { return {{0, FarApron().min.y}, {site::kFirstPit.max.x, site::kFirstPit.min.y}}; }

Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

std::vector<Vec3> Corners(const Rect& rect, float height) {
  return {OnGround(rect.min, height), OnGround({rect.max.x, rect.min.y}, height), OnGround(rect.max, height),
          OnGround({rect.min.x, rect.max.y}, height)};
}

/// Dashes of paint, or with a second colour an unbroken line of both.
void AddDashes(MeshBuilder& ground, Vec2 from, Vec2 to, float dash, float width, Color color,
               Color between = kClear) {
  // The count is odd, so a line begins and ends with paint, and the pieces are stretched or shrunk
  // to fit. The cross road's line is 35.3 long: 35.3 / 1.6 / 2 gives 11, so 23 pieces of about
  // 1.53. A very short line still gets one.
  const int count = 2 * static_cast<int>(glm::distance(from, to) / dash / 2) + 1;
  const auto at = [&](int i) { return OnGround(Lerp(from, to, static_cast<float>(i) / count), kPaintLevel); };
  for (int i = 0; i < count; ++i) {
    // The default second colour is clear, and its pieces are left out as gaps.
    if (i % 2 == 0 || between.a > 0) ground.Strip({at(i), at(i + 1)}, width, i % 2 == 0 ? color : between);
  }
}

void AddSlabs(MeshBuilder& ground, const Rect& area, glm::ivec2 slabs, float height) {
  const Vec2 size = area.Size() / Vec2{slabs};
  for (int i = 0; i < slabs.x * slabs.y; ++i) {
    // Counts along x first, then z. Slabs whose column and row add up to an odd number are darker,
    // which makes a chequered floor.
    const glm::ivec2 cell{i % slabs.x, i / slabs.x};
    ground.Plane(OnGround(area.min + (Vec2{cell} + 0.5f) * size, height), size,
                 kConcrete.Darker((cell.x + cell.y) % 2 == 0 ? 0 : 0.045f));
  }
}

/// In the pit's own space: a bay with an arrow for every lane, before the first end.
void AddBays(MeshBuilder& ground) {
  constexpr float kSide = pit::kWidth / 2;
  constexpr float kHazardWidth = 0.55f;
  AddSlabs(ground, {{-kBayLength, -kSide}, {0, kSide}}, {1, pit::kLanes}, kSlabLevel);
  // Centred half its width before the end, so its inner edge lies exactly on the rim at x = 0.
  AddDashes(ground, {-kHazardWidth / 2, -kSide}, {-kHazardWidth / 2, kSide}, pit::kLaneWidth / 3,
            kHazardWidth, palette::kMachineYellow, palette::kTyre);
  for (int lane = 0; lane < pit::kLanes; ++lane) {
    const float z = pit::LaneZ(lane);
    // The middle point lies furthest along +x, so the arrow points into the pit.
    ground.Strip({{-2.9f, kPaintLevel, z - 0.55f}, {-2.2f, kPaintLevel, z}, {-2.9f, kPaintLevel, z + 0.55f}},
                 0.3f, palette::kTruckOrange);
  }
}

/// In the pit's own space: what trucks have dropped on their way out of it.
void AddSpills(MeshBuilder& ground, unsigned seed) {
  const MeshPtr blot = BlotMesh();
  Scatter chance(seed);
  for (int spill = 0; spill < 9; ++spill) {
    // Seen from the near end, x -9.5 stays on the haul road, which is 11 wide; at the far end it
    // stays on the apron, which is 11.5 wide.
    const Vec3 place{chance.Between(-9.5f, -3.5f), kSpillLevel, chance.Between(-0.45f, 0.45f) * pit::kWidth};
    // Three large blots, then six small ones.
    const float size = spill < 3 ? chance.Between(0.5f, 0.7f) : chance.Between(0.15f, 0.3f);
    ground.Push(place, {0, chance.Between(0, 360), 0}, Vec3{size}).Append(*blot, kSpiltSand).Pop();
  }
}

void AddPitSurround(MeshBuilder& ground, int area) {
  const Rect pit = site::PitOutline(area);
  for (const bool isFarEnd : {false, true}) {
    // The half turn at the far end makes local -x point away from the pit there too, so both ends
    // share the same code.
    ground.Push({isFarEnd ? pit.max.x : pit.min.x, 0, pit.Centre().y}, {0, isFarEnd ? 180 : 0, 0});
    AddBays(ground);
    // Gives the seeds 0 to 5 for the three pits, so no two ends have the same spills.
    AddSpills(ground, 2 * area + isFarEnd);
    ground.Pop();
  }
  // The bays are only as wide as the pit, so the rim is lengthened by a bay at both ends to close
  // the corners.
  const Rect rim = site::AtArea(SouthRim(), area);
  const Vec2 bays{kBayLength, 0};
  AddSlabs(ground, {rim.min - bays, rim.max + bays}, {12, 1}, kSlabLevel);
  AddSlabs(ground, {Vec2{pit.min.x, pit.max.y}, pit.max + Vec2{0, 1}}, {10, 1}, kSlabLevel);

  const Rect road = site::AtArea(CrossRoad(), area);
  AddDashes(ground, {road.min.x, road.Centre().y}, {road.max.x - kBayLength, road.Centre().y}, 1.6f,
            kLineWidth, palette::kPaintWhite);
}

void AddHaulRoadMarkings(MeshBuilder& ground) {
  constexpr float kKerbWidth = 0.5f;
  const Rect& road = site::kHaulRoad;
  const float middle = (site::kTrucksLeave.x + site::kTrucksReturn.x) / 2;
  const float gateSouth = site::kCityGate.z - site::kCityGateWidth / 2;
  const float gateNorth = site::kCityGate.z + site::kCityGateWidth / 2;
  // Midway between the two truck lanes, at x = -7.5. It stops at z = 5, the south side of the
  // gate, so it does not cross the way to the city.
  AddDashes(ground, {middle, road.min.y + 2}, {middle, gateSouth}, 1.6f, kLineWidth, palette::kMachineYellow);

  // Strips are laid along their middle, so moving in by half the width keeps the kerb's outer edge
  // on the edge of the road.
  const Rect kerb = Grown(road, -kKerbWidth / 2);
  // The kerb is in two parts, which leaves the gate open from z 5 to 11. The second part turns the
  // corner and runs along the north end.
  ground.Strip({{kerb.min.x, 0, road.min.y}, {kerb.min.x, 0, gateSouth}}, kKerbWidth, palette::kKerb, 0.15f);
  ground.Strip({{kerb.min.x, 0, gateNorth}, {kerb.min.x, 0, kerb.max.y}, {road.max.x, 0, kerb.max.y}},
               kKerbWidth, palette::kKerb, 0.15f);
}

MeshPtr GroundMesh() {
  MeshBuilder ground;
  for (const Rect& piece : YardGround())
    ground.Plane(OnGround(piece.Centre()), piece.Size(), palette::kTarmac);
  AddHaulRoadMarkings(ground);
  for (int area = 0; area < site::kAreaCount; ++area) AddPitSurround(ground, area);
  return ground.Build();
}

/// Lines up pieces of `kFenceLength` from one point to another.
void AddRun(InstanceBatch& pieces, Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  // The nearest whole number of pieces is used and each is scaled to close the run exactly. A run
  // shorter than half a piece rounds to 0 and adds nothing.
  const float count = std::round(length / kFenceLength);
  // The quarter turn brings the x axis of a piece, the one that is stretched, onto the direction
  // of the run.
  const Quat along = Facing(OnGround(to - from)) * FromAngles({0, -90, 0});
  for (float i = 0; i < count; ++i) {
    pieces.Add(Compose(OnGround(Lerp(from, to, i / count)), along, {length / count / kFenceLength, 1, 1}));
  }
}

void AddFences(Object& yard) {
  const Rect& plot = site::kFenced;
  auto& fence = yard.Add<InstanceBatch>(FenceMesh());
  // North, east and south in turn; the west side is left open towards the city.
  AddRun(fence, {plot.min.x, plot.max.y}, plot.max);
  AddRun(fence, plot.max, {plot.max.x, plot.min.y});
  AddRun(fence, {plot.max.x, plot.min.y}, plot.min);

  auto& barriers = yard.Add<InstanceBatch>(BarrierMesh());
  for (int area = 0; area < site::kAreaCount; ++area) {
    const Rect pit = site::PitOutline(area);
    // Half a unit outside the long sides. The ends stay free, since machines enter there.
    for (const float z : {pit.min.y - 0.5f, pit.max.y + 0.5f})
      AddRun(barriers, {pit.min.x, z}, {pit.max.x, z});
  }
}

void AddCones(Object& yard) {
  auto& cones = yard.Add<InstanceBatch>(TrafficConeMesh());
  for (int area = 0; area < site::kAreaCount; ++area) {
    for (const Vec3& corner : Corners(Grown(site::PitOutline(area), 0.6f), 0)) cones.Add(Compose(corner));
  }
}

}  // namespace

void BuildStores(Object& parent) {
  MeshBuilder stores;
  const auto put = [&](const MeshPtr& prop, Vec2 at, float turn = 0) {
    stores.Push(OnGround(at), {0, turn, 0}).Append(*prop).Pop();
  };
  // The garage ends at x = 12.5, so the goods begin just east of it.
  put(BarrelsMesh(), {13.8f, 19});
  put(BrickPalletMesh(), {17.6f, 19.6f}, 8);
  put(BrickPalletMesh(), {20.2f, 19.4f}, -6);
  put(ContainerMesh(), {17.5f, 23.6f});
  put(PipeStackMesh(), {23.8f, 22.2f}, 10);
  put(FloodlightMesh(), {27.2f, 18.9f}, 25);
  put(SandHeapMesh(), {31, 22.2f});
  // Twenty slabs of 3.6 by 3.75. They lie slightly above the paint level, so they do not flicker
  // against yard ground at the same place.
  AddSlabs(stores, site::kCamp, {10, 2}, 0.035f);
  parent.AddChild("stores").Add<Model>(stores.Build());
}

std::vector<Rect> YardGround() {
  std::vector<Rect> pieces{site::kHaulRoad};
  for (int area = 0; area < site::kAreaCount; ++area) {
    // With the haul road this makes ten pieces. The haul road ends at x = 0, where the others
    // begin.
    for (const Rect& piece : {CrossRoad(), FarApron(), SouthRim()}) {
      pieces.push_back(site::AtArea(piece, area));
    }
  }
  return pieces;
}

void BuildYard(Object& root) {
  Object& yard = root.AddChild("yard");
  yard.Add<Model>(GroundMesh(), MakeMaterial({.castsShadow = false}));
  AddFences(yard);
  AddCones(yard);
}

}  // namespace pelvaro
