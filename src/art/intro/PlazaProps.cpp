/*
 * Builds the set of an open-air scene, from tower parts and ground to clouds, along with the
 * particle styles for its effects. Every function makes its own result and keeps nothing between
 * calls. What must match is held in shared values: the tower parts take their sizes from
 * `TowerShape`, and carpet and ropes use one half width and should be given the same `doorZ`.
 * Fronts face -z, so details are layered in that direction.
 */
#include "art/intro/PlazaProps.h"

#include "art/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Scatter.h"

namespace pelvaro {

using namespace engine;
using namespace palette;

namespace {

// The posts stand 0.35 beyond this, at 1.2, which leaves them clear of the gold border that ends
// at 0.95.
constexpr float kCarpetHalfWidth = 0.85f;

// Frame, glass and glazing bar step 0.01 each towards -z, so `centre` must lie on a wall that
// faces that way. For other walls the caller turns the builder first. The frame shows 0.07 on
// every side of `size`.
void AddWindow(MeshBuilder& mesh, Vec3 centre, Vec2 size) {
  mesh.Panel(centre - kForward * 0.01f, size + 0.14f, kPaintWhite);
  mesh.Panel(centre - kForward * 0.02f, size, kGlass.Darker(0.12f));
  mesh.Panel(centre - kForward * 0.03f, {0.05f, size.y}, kPaintWhite);
}

}  // namespace

MeshPtr TowerLobbyMesh() {
  const Vec3 size = TowerShape::kLobby;
  const float front = -size.z / 2;
  MeshBuilder lobby;
  // Walls from -1.1 to 0.9 and a cornice from 0.9 to 1.1 together fill the height of 2.2, so a
  // part stacked by `kLobby` rests on the cornice.
  lobby.Box({0, -0.1f, 0}, size - kUp * 0.2f, kCream)
      .Box({0, 1, 0}, {size.x + 0.3f, 0.2f, size.z + 0.3f}, kCoral);
  AddWindow(lobby, {0, -0.3f, front}, {1.2f, 1.5f});
  lobby.MirrorX([&] { AddWindow(lobby, {1.4f, -0.1f, front}, {0.75f, 0.8f}); });
  for (int stripe = -3; stripe <= 3; ++stripe) {
    lobby.Wedge({0.3f * static_cast<float>(stripe), 0.5f, front - 0.35f}, {0.3f, 0.38f, 0.7f},
                stripe % 2 == 0 ? kPaintWhite : kSignalRed);
  }
  return lobby.Build();
}

MeshPtr TowerRoomMesh(Color wall) {
  const Vec3 size = TowerShape::kRoom;
  MeshBuilder room;
  room.BevelBox({0, 0, 0}, size, 0.05f, wall);
  room.Around(2, [&] {
    AddWindow(room, {0, 0.04f, -size.z / 2}, {0.62f, 0.52f});
    // After the quarter turn the builder's -z points at a side wall, which is half of size.x away.
    // The surrounding `Around` repeats both windows on the opposite walls.
    AddWindow(room.Push({0, 0, 0}, {0, 90, 0}), {0, 0.04f, -size.x / 2}, {0.7f, 0.52f});
    room.Pop();
  });
  return room.Build();
}

MeshPtr TowerRoofMesh() {
  const Vec3 size = TowerShape::kRoof;
  MeshBuilder roof;
  roof.Box({0, -0.57f, 0}, {size.x + 0.4f, 0.16f, size.z + 0.4f}, kPaintWhite);
  // The slope ends at 0.65, half of kRoof's height. Mast and flag rise beyond that and aren't
  // counted in the size.
  roof.Taper({0, -0.5f, 0}, {size.x + 0.3f, 1.15f, size.z + 0.3f}, {0.4f, 0.4f}, kSignalRed);
  roof.Cylinder({0, 0.6f, 0}, {0, 1.7f, 0}, 0.04f, kSteel, 6).Sphere({0, 1.72f, 0}, 0.1f, kGold, 0);
  return roof.ExtrudeZ({{0, 1.62f}, {0.9f, 1.36f}, {0, 1.1f}}, -0.02f, 0.02f, kGold).Build();
}

MeshPtr PlazaGroundMesh(float doorZ) {
  constexpr float kSlab = 1.3f;
  MeshBuilder ground;
  ground.Plane({0, -0.04f, 100}, {600, 400}, kGrass);
  for (int x = -4; x <= 4; ++x) {
    for (int z = -6; z <= 8; ++z) {
      ground.Plane(Vec3{x, 0, z} * kSlab, Vec2{kSlab}, (x + z) % 2 == 0 ? kKerb : kSand.Lighter(0.4f));
    }
  }
  const float carpetLength = doorZ + 9;
  // The carpet always starts at z = -9 and ends at the door. With a `doorZ` of 5 it is 14 long and
  // centred on -2.
  const Vec3 carpet{0, 0.01f, doorZ - carpetLength / 2};
  ground.Plane(carpet, {2 * kCarpetHalfWidth + 0.2f, carpetLength}, kGold);
  ground.Plane(carpet + kUp * 0.01f, {2 * kCarpetHalfWidth, carpetLength}, kSignalRed);
  for (int hill = -3; hill <= 3; ++hill) {
    // `hill & 1` is 1 for negative odd numbers too, where `%` would give -1. Odd hills stand 14
    // farther back, are taller and take on more of the sky's colour.
    const Vec3 centre{hill * 30 + 8, -3, 110 + 14 * (hill & 1)};
    ground.Ellipsoid(centre, {30, 12 + 5 * (hill & 1), 20}, kGrass.MixedWith(kSky, hill & 1 ? 0.45f : 0.2f));
  }
  return ground.Build();
}

MeshPtr CarpetRopesMesh(float doorZ) {
  constexpr float kSpan = 1.4f, kX = kCarpetHalfWidth + 0.35f;
  MeshBuilder ropes;
  ropes.MirrorX([&] {
    // Posts are set from the door backwards. A `doorZ` of 5 puts them at 4.6, 3.2, 1.8 and 0.4,
    // and one of 0.4 or less gives none.
    for (float z = doorZ - 0.4f; z > 0; z -= kSpan) {
      ropes.Lathe({kX, 0, z}, {{0.16f, 0}, {0.04f, 0.08f}, {0.04f, 0.7f}, {0.09f, 0.78f}, {0, 0.86f}}, kGold,
                  6);
      // The last post has no neighbour before the origin, so no rope leaves it.
      if (z < kSpan) break;
      const Vec3 sag{kX, 0.45f, z - kSpan / 2};
      for (const float post : {z, z - kSpan}) ropes.Beam({kX, 0.68f, post}, sag, Vec2{0.06f}, kSignalRed);
    }
  });
  return ropes.Build();
}

MeshPtr BalloonsMesh() {
  const std::pair<Vec3, Color> balloons[] = {
      {{-0.35f, 2.7f, 0}, kSignalRed}, {{0.35f, 2.9f, 0.1f}, kWater}, {{-0.05f, 3.4f, -0.1f}, kGold}};
  MeshBuilder bunch;
  bunch.Smooth();
  for (const auto& [centre, color] : balloons) {
    bunch.Ellipsoid(centre, {0.33f, 0.4f, 0.33f}, color).Beam({0, 0, 0}, centre, Vec2{0.02f}, kPaintWhite);
  }
  return bunch.Build();
}

MeshPtr CloudsMesh() {
  const Vec3 places[] = {{-19, 27, 70}, {17, 36, 76},  {24, 20, 84},
                         {-9, 50, 66},  {-34, 17, 90}, {11, 60, 70}};
  MeshBuilder clouds;
  for (const Vec3& place : places) {
    clouds.Push(place).Ellipsoid({0, 0.8f, 0}, {3.6f, 2.8f, 3}, kWhite, 2);
    // The mirroring happens inside the `Push`, so the side puffs lie about the middle of their own
    // cloud and not about x = 0.
    clouds.MirrorX([&] { clouds.Ellipsoid({3.6f, -0.2f, 0}, {3, 1.7f, 2}, kWhite, 2); }).Pop();
  }
  return clouds.Build();
}

// The pieces are flat and spin, so both sides must be drawn. Their size drops to 0 only at the
// last key, which spares them a sudden end.
ParticleStyle Confetti() {
  return {.rate = 50,
          .burst = 110,
          .lifetime = {2.2f, 3.2f},
          .box = {5, 0, 2},
          .spread = 30,
          .speed = {7, 15},
          .gravity = {0, -4, 0},
          .drag = 1.8f,
          .size = {0.12f, 0.2f},
          .sizeOverLife = {1, 1, 1, 1, 0},
          .colors = {kSignalRed, kGold, kWater, kMint, kLilac, kPaintWhite},
          .spin = {200, 500},
          .mesh = MeshBuilder().Panel({0, 0, 0}, {1, 0.6f}, kWhite).Build(),
          .material = MakeMaterial({.unlit = true, .castsShadow = false, .doubleSided = true})};
}

ParticleStyle CameraFlashes() {
  return {.rate = 5,
          .burst = 2,
          .lifetime = 0.3f,
          .box = Vec3{0.3f},
          .speed = 0,
          .size = {1, 1.8f},
          .sizeOverLife = {0.3f, 1, 0},
          .billboard = Billboard::Sparkle};
}

// The puffs swell from nothing and shrink back to it, so none pops in or out. At a rate of 22 for
// 2.4 there are about 53 of them, and the last are gone by 4.6.
ParticleStyle CollapseDust() {
  return {
      .rate = 22,
      .duration = 2.4f,
      .lifetime = {1.2f, 2.2f},
      .box = {4.5f, 3, 2},
      .speed = {0.3f, 1.4f},
      .outwardSpeed = {1, 3},
      .drag = 1,
      .size = {0.4f, 0.9f},
      .sizeOverLife = {0, 1, 0.9f, 0.6f, 0},
      .colors = {kCream, kKerb, kPaintWhite},
      .spin = {10, 50},
      .mesh = MeshBuilder().Smooth().Sphere({0, 0, 0}, 1, kWhite).Build(),
      .material = MakeMaterial({.emissive = Rgb(0x282420), .castsShadow = false, .receivesShadow = false})};
}

}  // namespace pelvaro
