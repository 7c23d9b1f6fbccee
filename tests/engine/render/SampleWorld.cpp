/*
 * Builds a fixed outdoor scene under a given root: camera, sun, ground, pond, houses, trees, and
 * bulldozers driving in circles. The mesh functions return shapes that stand on y = 0, and the Add
 * functions place them, sharing a mesh where a thing repeats. Positions in Ground, AddWater and
 * AddScenery belong to one layout, so moving the road or pond means moving what surrounds it.
 */
#include "engine/render/SampleWorld.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/Scatter.h"
#include "engine/render/particles/ParticleEmitter.h"

using namespace engine;

namespace {

constexpr Color kGrass = Rgb(0x8CCB5E), kSand = Rgb(0xF2CE7E), kClay = Rgb(0xD9925B), kRock = Rgb(0x9A8C86);
constexpr Color kGold = Rgb(0xFFC928), kAsphalt = Rgb(0x565D6B), kKerb = Rgb(0xE8E4DA),
                kWater = Rgb(0x4FC3E8);
constexpr Color kYellow = Rgb(0xFFB81C), kGlass = Rgb(0xA8E0F5), kCoral = Rgb(0xF27D66),
                kCream = Rgb(0xFFF1D6);
constexpr Color kLeaves = Rgb(0x55B356), kWood = Rgb(0x9A6A43), kSteel = Rgb(0xC5CCD6);

MeshPtr BulldozerBody() {
  MeshBuilder b;
  // The parts stack up: the hull ends at 0.95 + 0.45 = 1.4, where the cab starts, and the cab at
  // 2.2, where its roof starts.
  b.BevelBox({0, 0.95f, 0}, {1.6f, 0.9f, 2.6f}, 0.12f, kYellow)
      .Taper({0, 1.4f, -0.5f}, {1.3f, 0.8f, 1.3f}, {1.15f, 1}, kGlass, {0, -0.1f})
      .BevelBlock({0, 2.2f, -0.55f}, {1.4f, 0.16f, 1.3f}, 0.08f, kYellow)
      .Cylinder({0.45f, 1.4f, 0.7f}, {0.45f, 2.2f, 0.7f}, 0.1f, kAsphalt, 6)
      .MirrorX([&] {
        // Raised by half its height of 0.8, so that the track rests on the ground. The Pop keeps
        // the arm below from being raised as well.
        b.Push({0, 0.4f, 0}).ExtrudeX(RoundedRectangle({2.9f, 0.8f}, 0.38f, 2), 0.7f, 1.2f, kAsphalt).Pop();
        b.Beam({1.25f, 0.6f, 0}, {1.25f, 0.5f, 1.9f}, {0.14f, 0.2f}, kYellow);
      });
  return b.Build();
}

MeshPtr BulldozerBlade() {
  // Seen from the side: the first number runs forward, the second up.
  const Figure side{{0, 0}, {0.5f, 0}, {0.2f, 0.35f}, {0.2f, 0.75f}, {0.4f, 1.1f}, {0, 1}};
  return MeshBuilder().ExtrudeX(side, -1.5f, 1.5f, kSteel).Build();
}

MeshPtr House() {
  MeshBuilder b;
  b.Block({0, 0, 0}, {5, 3, 4}, kCream).ShadeFoot(3).Roof({0, 3, 0}, {5.6f, 1.8f, 4.8f}, kCoral);
  // The door stands 0.02 before the wall at z = -2, as surfaces in one plane would flicker.
  b.Block({1.4f, 3.5f, 0.7f}, {0.7f, 1.7f, 0.7f}, kClay).Panel({0, 0.9f, -2.02f}, {0.9f, 1.8f}, kWood);
  b.Wedge({0, 0, -2.5f}, {1.4f, 0.3f, 1}, kKerb).MirrorX([&] {
    b.BevelBox({1.5f, 1.7f, -2}, {1, 1, 0.15f}, 0.05f, kGlass);
    b.Panel({2.52f, 1.7f, 0}, {1.6f, 1}, kGlass, kRight);
  });
  return b.Build();
}

MeshPtr Tree() {
  return MeshBuilder()
      .Cone({0, 0, 0}, {0, 1.6f, 0}, 0.3f, 0.2f, kWood, 6)
      .Lump({0, 2.4f, 0}, {1.3f, 1.3f, 1.3f}, kLeaves, 3, 1, 0.1f)
      .Build();
}

MeshPtr WaterTower() {
  MeshBuilder b;
  b.Around(4, [&] { b.Beam({1.3f, 0, 1.3f}, {0.8f, 4, 0.8f}, {0.2f, 0.2f}, kWood); });
  // Smooth shading is for the tank alone and is switched off again for the roof.
  b.Smooth().Lathe({0, 4, 0}, {{0, 0}, {1.5f, 0}, {1.8f, 0.5f}, {1.8f, 2}}, kCream, 16);
  return b.Smooth(false)
      .Cone({0, 6, 0}, {0, 7.2f, 0}, 2.1f, 0, kCoral)
      .Sphere({0, 7.3f, 0}, 0.3f, kGold)
      .Build();
}

MeshPtr Ground() {
  const std::vector<Vec3> road{{-60, 0.02f, 12}, {10, 0.02f, 12}, {15, 0.02f, 7}, {15, 0.02f, -60}};
  MeshBuilder b;
  // Flat layers lie a little apart to keep them from flickering: grass at 0, kerb at 0.02, asphalt
  // at 0.04 and the dashes at 0.06, the last two raised by the Push. The asphalt is 0.8 narrower,
  // which leaves 0.4 of kerb on both sides.
  b.Plane({0, 0, 0}, {600, 600}, kGrass)
      .Strip(road, 5, kKerb)
      .Push({0, 0.02f, 0})
      .Strip(road, 4.2f, kAsphalt);
  for (float x = -40; x < 9; x += 3) b.Plane({x, 0.04f, 12}, {1.4f, 0.2f}, kKerb);
  b.Polygon(RoundedRectangle({20, 17}, 3), 0, kSand).Pop();
  return b.Ring({-7, 0.03f, -14}, 3.5f, 4.1f, kKerb, 16)
      .Disc({-7, 0.03f, -14}, 3.5f, kWater.Darker(0.1f))
      .Build();
}

void AddWater(Object& root) {
  const TexturePtr ripples = Texture::Paint(32, 32, [](Vec2 uv) {
    // Whole periods in both directions, so the edges meet when the texture repeats.
    const float wave = std::sin(2 * kPi * uv.y + 0.8f * std::sin(2 * kPi * uv.x));
    return kWater.MixedWith(kWhite, 0.6f * glm::smoothstep(0.8f, 1.f, wave)).WithAlpha(0.7f);
  });
  root.AddChild("water", {-7, 0.1f, -14})
      .Add<Model>(MeshBuilder().Disc({0, 0, 0}, 3.5f, kWhite).Build(),
                  MakeMaterial({.blend = Blend::Alpha, .texture = ripples, .tiling = {0.5f, 0.6f}}));
}

void AddScenery(Object& root) {
  Scatter chance(5);
  const MeshPtr house = House();
  // Whole-number division makes rows of eight: i = 10 gives x = 2 * 8 - 17 = -1 and z = 19 + 8 =
  // 27.
  for (int i = 0; i < 40; ++i) root.AddChild("house", {i % 8 * 8 - 17, 0, 19 + i / 8 * 8}).Add<Model>(house);
  root.AddChild("tower", {2, 0, -13}).Add<Model>(WaterTower());

  auto& trees = root.AddChild("trees").Add<InstanceBatch>(Tree());
  for (int i = 0; i < 300; ++i) {
    const Vec3 place = chance.InCube() * Vec3(60, 0, 60);
    // Keeps trees off the road, yard, pond and tower; places that fall there are skipped. At z = 8
    // they stop short of the road, whose kerb begins at 12 - 2.5 = 9.5.
    const bool free = place.z < 8 && (place.x > 20 || place.x < -13 || (place.z < -19 && place.x < 10));
    if (free) trees.Add(Compose(place, FromAngles({0, i * 40, 0}), Vec3(chance.Between(0.8f, 1.3f))));
  }

  const MeshPtr clod = MeshBuilder().Lump({0, 0.2f, 0}, {0.7f, 0.55f, 0.7f}, kWhite, 1).Build();
  auto& clods = root.AddChild("clods").Add<InstanceBatch>(clod);
  for (int i = 0; i < 45; ++i) {
    // The mesh is white, so the tint gives the colour; the uneven turns hide that one mesh
    // repeats.
    clods.Add(Compose({i % 15 - 7, 0, 5 + i / 15}, FromAngles({0, i * 77, 0})), i % 7 == 0 ? kRock : kClay);
  }
  root.AddChild("gold", {-6, 0, -5})
      .Add<Model>(MeshBuilder().BevelBlock({0, 0, 0}, {5, 0.8f, 4}, 0.2f, kGold).Build(),
                  MakeMaterial({.glitter = 1, .glitterSpacing = 0.8f}));
  root.AddChild("sparkles", {-6, 1, -5})
      .Add<ParticleEmitter>(ParticleStyle{.rate = 8,
                                          .box = {5, 0, 4},
                                          .sizeOverLife = {0, 1.2f, 0},
                                          .billboard = Billboard::Sparkle,
                                          .prewarm = true});
}

void AddBulldozers(Object& root, int count) {
  const MeshPtr body = BulldozerBody();
  const MeshPtr blade = BulldozerBlade();
  const ParticleStyle smoke{.rate = 8,
                            .speed = 2,
                            .size = {0.7f, 1},
                            .sizeOverLife = {0.4f, 1.6f},
                            .colorOverLife = {kWhite.WithAlpha(0.9f), kWhite.WithAlpha(0)}};
  const ParticleStyle crumbs{.rate = 20,
                             .lifetime = 0.6f,
                             .box = {2.6f, 0, 0},
                             .direction = {0, 1, 0.6f},
                             .speed = {4, 6},
                             .gravity = {0, -18, 0},
                             .size = {0.15f, 0.3f},
                             .colors = {kClay, kClay.Lighter(0.2f)},
                             .spin = 300,
                             .mesh = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, kWhite).Build()};
  for (int i = 0; i < count; ++i) {
    Object& pivot = root.AddChild("pivot", {2, 0, -2}).SetLocalAngles({0, i * 137, 0});
    // Ten turns over 200, or 18 degrees for each unit of time. The negative way takes +x towards
    // +z, so a bulldozer drives forwards, blade first.
    pivot.Tween().Spin({0, -3600, 0}, 200);
    // The first three share the circle of radius 4, at 0, 137 and 274 degrees. Later ones spread
    // out: i = 3 gives 4 + 3 * 1.5 = 8.5, and i = 10 is back at 4.
    Object& bulldozer = pivot.AddChild("bulldozer", {4 + i % 10 * (i / 3 > 0 ? 1.5f : 0), 0, 0});
    bulldozer.Add<Model>(body);
    bulldozer.AddChild("blade", {0, 0.05f, 1.8f}).Add<Model>(blade);
    bulldozer.AddChild("smoke", {0.45f, 2.3f, 0.7f}).Add<ParticleEmitter>(smoke);
    bulldozer.AddChild("crumbs", {0, 0.3f, 2.4f}).Add<ParticleEmitter>(crumbs);
  }
}

}  // namespace

void BuildSampleWorld(Object& root, int bulldozers) {
  Object& eye = root.AddChild("camera").SetLocalAngles({50, 30, 0});
  // Angles come first, since Forward depends on them. Backing off 75 along it from (0, 0, 1) keeps
  // that point in the middle of the view.
  eye.SetLocalPosition(Vec3(0, 0, 1) - eye.Forward() * 75.f).Add<Camera>().fieldOfView = 40;
  root.AddChild("sun").SetLocalAngles({50, -40, 0}).Add<Light>();
  root.AddChild("ground").Add<Model>(Ground(), MakeMaterial({.castsShadow = false}));
  AddWater(root);
  AddScenery(root);
  AddBulldozers(root, bulldozers);
}
