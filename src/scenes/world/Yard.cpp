#include "scenes/world/Yard.h"

#include <cmath>

#include "art/Palette.h"
#include "art/world/Nature.h"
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

constexpr Color kPackedEarth = Rgb(0xCDA671);
constexpr Color kRut = Rgb(0xC09864);
constexpr Color kVerge = Rgb(0xDDC08F);
constexpr float kApronWidth = 11.5f;
constexpr float kSouthRim = 1.6f;

// These are the pieces around the first pit.
Rect CrossRoad() {
  return {{0, site::kFirstPit.max.y}, {site::kFirstPit.max.x + kApronWidth, site::kGarage.min.y}};
}
Rect FarApron() {
  return {{site::kFirstPit.max.x, site::kFirstPit.min.y - kSouthRim}, {CrossRoad().max.x, CrossRoad().min.y}};
}
Rect SouthRim() { return {{0, FarApron().min.y}, {site::kFirstPit.max.x, site::kFirstPit.min.y}}; }

Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

std::vector<Vec3> Corners(const Rect& rect, float height) {
  return {OnGround(rect.min, height), OnGround({rect.max.x, rect.min.y}, height), OnGround(rect.max, height),
          OnGround({rect.min.x, rect.max.y}, height)};
}

void AddRuts(MeshBuilder& ground, const std::vector<Vec2>& line, float height) {
  for (const float side : {-0.75f, 0.75f}) {
    std::vector<Vec3> rut;
    for (const Vec2& point : line) rut.push_back(OnGround(point + Vec2{side, -side}, height));
    ground.Strip(rut, 0.45f, kRut);
  }
}

MeshPtr GroundMesh() {
  MeshBuilder ground;
  for (const Rect& piece : YardGround()) {
    ground.Plane(OnGround(piece.Centre()), piece.Size(), kPackedEarth);
  }
  const float south = site::kHaulRoad.min.y + 2;
  AddRuts(ground, {{-9, south}, {-9, 12}}, 0.02f);
  AddRuts(ground, {{-6, south}, {-6, 12}}, 0.02f);
  for (int area = 0; area < site::kAreaCount; ++area) {
    const Rect pit = site::PitOutline(area);
    const float road = pit.max.y + 3.2f;
    const float east = pit.max.x + 6;
    AddRuts(ground, {{-3, road}, {east - 3, road}}, 0.02f);
    for (const float side : {-0.75f, 0.75f}) {
      ground.Plane({east + side, 0.02f, pit.Centre().y}, {0.45f, pit.Size().y}, kRut);
    }
    // A pale lip sets the pit off from the yard.
    std::vector<Vec3> lip = Corners(Grown(pit, 0.3f), 0.03f);
    lip.push_back(lip.front());
    ground.Strip(lip, 0.6f, kVerge);
  }
  return ground.Build();
}

/// Worn spots and loose stones.
void AddWear(Object& yard, const MaterialPtr& flat) {
  constexpr float kAreaPerSpot = 22;
  constexpr float kLargestSpot = 1.5f;
  auto& spots = yard.Add<InstanceBatch>(BlotMesh(), flat);
  Scatter chance(4);
  for (const Rect& piece : YardGround()) {
    const Rect inside = Grown(piece, -kLargestSpot);
    const int count = inside.IsEmpty() ? 0 : static_cast<int>(piece.Size().x * piece.Size().y / kAreaPerSpot);
    for (int i = 0; i < count; ++i) {
      const Vec2 at = inside.min + inside.Size() * Vec2{chance.Next(), chance.Next()};
      const bool isStone = i % 2 == 0;
      const float size = isStone ? chance.Between(0.15f, 0.3f) : chance.Between(0.7f, kLargestSpot);
      spots.Add(Compose(OnGround(at, isStone ? 0.035f : 0.01f), FromAngles({0, chance.Between(0, 360), 0}),
                        Vec3{size}),
                kPackedEarth.MixedWith(kVerge, isStone ? 1.2f : 0.3f));
    }
  }
}

/// Lines up pieces of `kFenceLength` from one point to another.
void AddRun(InstanceBatch& pieces, Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  const float count = std::round(length / kFenceLength);
  const Quat along = Facing(OnGround(to - from)) * FromAngles({0, -90, 0});
  for (float i = 0; i < count; ++i) {
    pieces.Add(Compose(OnGround(Lerp(from, to, i / count)), along, {length / count / kFenceLength, 1, 1}));
  }
}

void AddFences(Object& yard) {
  const Rect& plot = site::kFenced;
  auto& fence = yard.Add<InstanceBatch>(FenceMesh());
  AddRun(fence, {plot.min.x, plot.max.y}, plot.max);
  AddRun(fence, plot.max, {plot.max.x, plot.min.y});
  AddRun(fence, {plot.max.x, plot.min.y}, plot.min);

  auto& barriers = yard.Add<InstanceBatch>(BarrierMesh());
  for (int area = 0; area < site::kAreaCount; ++area) {
    const Rect pit = site::PitOutline(area);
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
  put(BarrelsMesh(), {13.8f, 19});
  put(BrickPalletMesh(), {17.6f, 19.6f}, 8);
  put(BrickPalletMesh(), {20.2f, 19.4f}, -6);
  put(ContainerMesh(), {17.5f, 23.6f});
  put(PipeStackMesh(), {23.8f, 22.2f}, 10);
  put(FloodlightMesh(), {27.2f, 18.9f}, 25);
  put(SandHeapMesh(), {31, 22.2f});
  stores.Plane(OnGround(site::kCamp.Centre(), 0.035f), site::kCamp.Size(), kPackedEarth);
  parent.AddChild("stores").Add<Model>(stores.Build());
}

std::vector<Rect> YardGround() {
  std::vector<Rect> pieces{site::kHaulRoad};
  for (int area = 0; area < site::kAreaCount; ++area) {
    for (const Rect& piece : {CrossRoad(), FarApron(), SouthRim()}) {
      pieces.push_back(site::AtArea(piece, area));
    }
  }
  return pieces;
}

void BuildYard(Object& root) {
  Object& yard = root.AddChild("yard");
  const MaterialPtr flat = MakeMaterial({.castsShadow = false});
  yard.Add<Model>(GroundMesh(), flat);
  AddWear(yard, flat);
  AddFences(yard);
  AddCones(yard);
}

}  // namespace pelvaro
