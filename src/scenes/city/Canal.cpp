#include "scenes/city/Canal.h"

#include "art/city/CityColors.h"
#include "art/city/StreetModels.h"
#include "art/city/Waterfront.h"
#include "engine/render/Model.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/construction/ShakeOnEnable.h"
#include "scenes/city/CityPlan.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kDepth = ShakeOnEnable::kWaterHeight;
constexpr float kWaterLevel = -1.1f;
/// Between the two bridges.
const Vec3 kViewFocus{-91, 0, -40};

Object& BuildLid(Object& canal, const MaterialPtr& flat) {
  Object& lid = canal.AddChild("bed", -kUp * kDepth).AddChild("canalLayer", kUp * kDepth);
  lid.Add<Model>(MeshBuilder().Plane({0, 0, 0}, city::kCanal.Size(), palette::kGrass).Build(), flat);
  return lid;
}

Object& BuildWater(Object& canal, const MaterialPtr& flat) {
  Object& water = canal.AddChild("spring", kUp * (kWaterLevel - kDepth)).AddChild("waterLayer");
  water.Add<Model>(waterfront::MakeWater(city::kCanal.Size()), flat);
  const MeshPtr boat = waterfront::MakeBoat(palette::kSignalRed);
  for (const Vec3& mooring : {Vec3{-2, 0, 9}, Vec3{1.5f, 0, -42}, Vec3{-1.5f, 0, 48}, Vec3{1, 0, -10}}) {
    Object& moored = water.AddChild("boat", mooring).SetLocalAngles({0, mooring.x < 0 ? 172 : 8, -3});
    moored.Add<Model>(boat);
    moored.Tween().Spin({0, 0, 6}, 1.8f).Ease(Easing::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
  }
  return water;
}

/// They grow from the canal's bed, so nothing of them shows while they are flat.
Object& BuildBridges(Object& canal, const MaterialPtr& flat) {
  Object& bridges = canal.AddChild("bridge", -kUp * (kDepth + 0.2f)).SetActive(false);
  bridges.AddChild("quay")
      .SetPosition(canal.Position())
      .Add<Model>(waterfront::MakeQuay(city::kCanal.Size()), flat);
  const MeshPtr span =
      MeshBuilder().Append(*streets::MakeStretch()).Append(*waterfront::MakeBridgeArches()).Build();
  for (const city::Street& street : city::Plan::Current().streets) {
    if (!street.isBridge) continue;
    bridges.AddChild("span")
        .SetPosition({street.Middle().x, 0, street.Middle().y})
        .SetAngles({0, 90, 0})
        .Add<Model>(span);
  }
  return bridges;
}

Object& BuildDust(Object& canal) {
  Object& dust = canal.AddChild("effect").SetActive(false);
  dust.Add<ParticleEmitter>(ParticleStyle{.rate = 260,
                                          .burst = 160,
                                          .lifetime = {0.35f, 0.7f},
                                          .box = {city::kCanal.Size().x, 0, city::kCanal.Size().y * 0.7f},
                                          .speed = {4, 9},
                                          .size = {3, 6},
                                          .sizeOverLife = {0.4f, 1, 1.2f},
                                          .colors = {palette::kSand, palette::kTrack, palette::kCream},
                                          .colorOverLife = {kWhite, kWhite, kWhite.WithAlpha(0)}});
  return dust;
}

}  // namespace

Object& BuildCanal(Object& city) {
  const MaterialPtr flat = MakeMaterial({.castsShadow = false});
  Object& canal = city.AddChild("canal", {city::kCanal.Centre().x, 0, city::kCanal.Centre().y});
  canal.Add<Model>(waterfront::MakeCanalWalls(city::kCanal.Size(), kDepth), flat);

  auto& reveal = canal.AddChild("reveal").SetActive(false).Add<ShakeOnEnable>();
  const Vec3 view = FromAngles({site::kCameraPitch, site::kCameraYaw, 0}) * kForward;
  reveal.cameraPosition = kViewFocus - view * site::kOpeningDistance;
  reveal.canalLayer = BuildLid(canal, flat);
  reveal.waterLayer = BuildWater(canal, flat);
  reveal.bridge = BuildBridges(canal, flat);
  reveal.effect = BuildDust(canal);
  return reveal.Owner();
}

}  // namespace pelvaro
