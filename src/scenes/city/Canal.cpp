/*
 * Builds the canal in its closed state, with a grass lid over the water and with the bridges and
 * dust inactive. The moving parts are handed to a ShakeOnEnable on an inactive object, which
 * BuildCanal returns; activating it is left to the caller.
 */
#include "scenes/city/Canal.h"

#include "art/city/CityColors.h"
#include "art/city/StreetModels.h"
#include "art/city/Waterfront.h"
#include "art/world/Effects.h"
#include "engine/render/Model.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/construction/ShakeOnEnable.h"
#include "scenes/city/CityPlan.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {
namespace {

using namespace engine;

// Taken from the animation's own constant, so the models and the movement agree on the depth.
constexpr float kDepth = ShakeOnEnable::kWaterHeight;
constexpr float kWaterLevel = -1.1f;
/// Between the two bridges.
const Vec3 kViewFocus{-91, 0, -40};

Object& BuildLid(Object& canal, const MaterialPtr& flat) {
  // The two offsets cancel out, which puts the lid at ground level. Its local height is then
  // kDepth, and bringing that to 0 lays it on the bed.
  Object& lid = canal.AddChild("bed", -kUp * kDepth).AddChild("canalLayer", kUp * kDepth);
  lid.Add<Model>(MeshBuilder().Plane({0, 0, 0}, city::kCanal.Size(), palette::kGrass).Build(), flat);
  return lid;
}

Object& BuildWater(Object& canal, const MaterialPtr& flat) {
  // Starts at -1.1 - kDepth, below the bed. Raising the layer by kDepth brings the water to -1.1.
  Object& water = canal.AddChild("spring", kUp * (kWaterLevel - kDepth)).AddChild("waterLayer");
  water.Add<Model>(waterfront::MakeWater(city::kCanal.Size()), flat);
  const MeshPtr boat = waterfront::MakeBoat(palette::kSignalRed);
  for (const Vec3& mooring : {Vec3{-2, 0, 9}, Vec3{1.5f, 0, -42}, Vec3{-1.5f, 0, 48}, Vec3{1, 0, -10}}) {
    // Boats left of the middle point the other way: x = -2 gives 172 degrees and x = 1.5 gives 8,
    // each 8 off the canal's line. The roll starts at -3, and the swing of 6 takes it to 3 and
    // back.
    Object& moored = water.AddChild("boat", mooring).SetLocalAngles({0, mooring.x < 0 ? 172 : 8, -3});
    moored.Add<Model>(boat);
    moored.Tween().Spin({0, 0, 6}, 1.8f).Ease(Easing::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
  }
  return water;
}

/// They grow from the canal's bed, so nothing of them shows while they are flat.
Object& BuildBridges(Object& canal, const MaterialPtr& flat) {
  Object& bridges = canal.AddChild("bridge", -kUp * (kDepth + 0.2f)).SetActive(false);
  // Set as a world position, which undoes the sunken offset of the parent: the quay stands at its
  // full height while the parent's origin stays below the bed.
  bridges.AddChild("quay")
      .SetPosition(canal.Position())
      .Add<Model>(waterfront::MakeQuay(city::kCanal.Size()), flat);
  // One mesh of roadway and arches, built once and shared by all the spans.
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
  // It shows only for the second in which the ground sinks, so it must have settled by then.
  ParticleStyle cloud = DustCloud(city::kCanal.Size() * Vec2{0.9f, 0.6f});
  // The last particle may appear at 0.3 and live for 0.7, which adds up to exactly that second.
  cloud.duration = 0.3f;
  cloud.lifetime = {0.55f, 0.7f};
  cloud.speed = {3, 7};
  cloud.size = {1.3f, 2.6f};
  dust.Add<ParticleEmitter>(std::move(cloud));
  return dust;
}

}  // namespace

Object& BuildCanal(Object& city) {
  const MaterialPtr flat = MakeMaterial({.castsShadow = false});
  Object& canal = city.AddChild("canal", {city::kCanal.Centre().x, 0, city::kCanal.Centre().y});
  canal.Add<Model>(waterfront::MakeCanalWalls(city::kCanal.Size(), kDepth), flat);

  // Made inactive before the component is added, so that enabling it waits until the fields below
  // are filled.
  auto& reveal = canal.AddChild("reveal").SetActive(false).Add<ShakeOnEnable>();
  const Vec3 view = FromAngles({site::kCameraPitch, site::kCameraYaw, 0}) * kForward;
  // Steps back from the focus against the direction of view, which keeps the focus in the middle
  // of the picture.
  reveal.cameraPosition = kViewFocus - view * site::kOpeningDistance;
  reveal.canalLayer = BuildLid(canal, flat);
  reveal.waterLayer = BuildWater(canal, flat);
  reveal.bridge = BuildBridges(canal, flat);
  reveal.effect = BuildDust(canal);
  return reveal.Owner();
}

}  // namespace pelvaro
