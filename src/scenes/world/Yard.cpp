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

constexpr Color kPackedEarth = Rgb(0xC9A47C);
constexpr Color kRut = Rgb(0xBD966E);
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
Rect Stores() { return {{0, site::kGarage.min.y}, {26, site::kGarage.max.y + 0.5f}}; }

float ShiftOf(int area) { return site::kAreaPitch * static_cast<float>(area); }

Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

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
    const Rect lip{pit.min - 0.3f, pit.max + 0.3f};
    ground.Strip({OnGround(lip.min, 0.03f), OnGround({lip.max.x, lip.min.y}, 0.03f), OnGround(lip.max, 0.03f),
                  OnGround({lip.min.x, lip.max.y}, 0.03f), OnGround(lip.min, 0.03f)},
                 0.6f, kVerge);
    const Vec2 pad = site::kGarage.Centre() + Vec2{0, ShiftOf(area)};
    ground.Plane(OnGround(pad, 0.02f), site::kGarage.Size() + 0.4f, palette::kKerb.Darker(0.06f));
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
    const Rect inside{piece.min + kLargestSpot, piece.max - kLargestSpot};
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
  const Rect site = site::kFenced;
  auto& fence = yard.Add<InstanceBatch>(FenceMesh());
  AddRun(fence, {site.min.x, site.max.y}, site.max);
  AddRun(fence, site.max, {site.max.x, site.min.y});
  AddRun(fence, {site.max.x, site.min.y}, site.min);

  auto& barriers = yard.Add<InstanceBatch>(BarrierMesh());
  for (int area = 0; area < site::kAreaCount; ++area) {
    const Rect pit = site::PitOutline(area);
    for (const float z : {pit.min.y - 0.5f, pit.max.y + 0.5f})
      AddRun(barriers, {pit.min.x, z}, {pit.max.x, z});
  }
}

struct Placing {
  Vec2 at;
  float turn = 0;
};

/// Beside every pit; the places are those at the first.
void AddProp(Object& yard, const MeshPtr& mesh, std::initializer_list<Placing> placings) {
  auto& copies = yard.Add<InstanceBatch>(mesh);
  for (int area = 0; area < site::kAreaCount; ++area) {
    for (const Placing& placing : placings) {
      copies.Add(Compose(OnGround(placing.at + Vec2{0, ShiftOf(area)}), FromAngles({0, placing.turn, 0})));
    }
  }
}

void AddStores(Object& yard) {
  AddProp(yard, TrafficConeMesh(),
          {{{-0.6f, -11.8f}}, {{-0.6f, 11.6f}}, {{28.6f, -11.8f}}, {{28.6f, 11.6f}}});
  AddProp(yard, BarrelsMesh(), {{{13.8f, 19}}});
  AddProp(yard, BrickPalletMesh(), {{{17.6f, 19.6f}, 8}, {{20.2f, 19.4f}, -6}});
  AddProp(yard, ContainerMesh(), {{{17.5f, 23.6f}}});
  AddProp(yard, PipeStackMesh(), {{{23.8f, 22.2f}, 10}});
  AddProp(yard, FloodlightMesh(), {{{27.2f, 18.9f}, 25}});
  AddProp(yard, SandHeapMesh(), {{{32.5f, 22.5f}}});
}

}  // namespace

std::vector<Rect> YardGround() {
  std::vector<Rect> pieces{site::kHaulRoad};
  for (int area = 0; area < site::kAreaCount; ++area) {
    const Vec2 shift{0, ShiftOf(area)};
    for (const Rect& piece : {CrossRoad(), FarApron(), SouthRim(), Stores()}) {
      pieces.push_back({piece.min + shift, piece.max + shift});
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
  AddStores(yard);
}

}  // namespace pelvaro
