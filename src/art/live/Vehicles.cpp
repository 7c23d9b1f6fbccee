/*
 * Assembles cars, a bus and a train from a few shared parts. `Chassis` makes the lower half of
 * each road vehicle and hands back the open builder, to which the others add a cabin before they
 * build the mesh. `AddSaloonDeck` puts the same windows and roof on bus, coach and engine cab.
 */
#include "art/live/Vehicles.h"

#include "art/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro {

using namespace engine;

using namespace palette;

namespace {

constexpr Color kWindow = kGlass.MixedWith(Rgb(0x3C8FD0), 0.45f);
constexpr Color kLamp = Rgb(0xFFF3B0);
constexpr float kCarWidth = 1.6f;
// `Chassis` ends at this height and the cabins start from it, so the two can't drift apart.
constexpr float kWaist = 0.85f;

/// Wheels, lamps and the body up to the windows.
MeshBuilder Chassis(float length, Color paint) {
  MeshBuilder car;
  car.BevelBlock({0, 0.25f, 0}, {kCarWidth, kWaist - 0.25f, length}, 0.14f, paint);
  for (const float end : {-1.0f, 1.0f}) {
    const float z = end * (length / 2 - 0.7f);
    // One cylinder across the whole car serves as two wheels, since only its ends show, 0.06
    // beyond the sides.
    car.Cylinder({-0.86f, 0.33f, z}, {0.86f, 0.33f, z}, 0.35f, kTyre, 6);
    car.MirrorX([&] {
      car.Panel({0.5f, 0.55f, end * (length / 2 + 0.02f)}, {0.34f, 0.2f}, end > 0 ? kLamp : kSignalRed,
                kForward * end);
    });
  }
  return car;
}

MeshBuilder Saloon(Color paint, Color roof) {
  MeshBuilder car = Chassis(3.1f, paint);
  car.Taper({0, kWaist, -0.2f}, {1.35f, 0.5f, 1.9f}, {1.2f, 1.2f}, kWindow, {0, -0.05f});
  car.Block({0, kWaist + 0.5f, -0.25f}, {1.26f, 0.09f, 1.26f}, roof);
  return car;
}

MeshPtr Van() {
  MeshBuilder van = Chassis(3.5f, kMint);
  // Moving the top back by 0.2 keeps the rear upright, at z = 0.35 below and above, and puts the
  // whole slope into the windscreen.
  van.Taper({0, kWaist, 0.85f}, {1.4f, 0.6f, 1}, {1.3f, 0.6f}, kWindow, {0, -0.2f});
  return van.BevelBlock({0, kWaist - 0.1f, -0.65f}, {1.64f, 1.15f, 2.2f}, 0.1f, kPaintWhite).Build();
}

/// A band of windows between posts, and the roof on it.
void AddSaloonDeck(MeshBuilder& mesh, Vec3 base, Vec2 size, Color posts, Color roof) {
  constexpr float kHeight = 0.75f;
  constexpr int kBays = 4;
  const Vec3 middle = base + kUp * (kHeight / 2);
  mesh.Box(middle, {size.x - 0.1f, kHeight, size.y - 0.1f}, kWindow, Sides::kWalls);
  // `post` is a float so that the division below keeps its fraction. Four bays need five posts,
  // hence `<=`. On a bus 4.6 long the outer ones are centred on -2.175 and 2.175, just inside the
  // ends.
  for (float post = 0; post <= kBays; ++post) {
    const float z = (post / kBays - 0.5f) * (size.y - 0.25f);
    mesh.Box(middle + kForward * z, {size.x, kHeight, 0.2f}, posts, Sides::kLeft | Sides::kRight);
  }
  mesh.BevelBlock(base + kUp * kHeight, {size.x + 0.05f, 0.28f, size.y + 0.05f}, 0.2f, roof);
}

MeshPtr Bus() {
  constexpr float kLength = 4.6f;
  MeshBuilder bus = Chassis(kLength, kTruckOrange);
  // Raises the waist from 0.85 to 1.05, where the deck begins, and overlaps the chassis to cover
  // its bevelled edge.
  bus.Block({0, 0.7f, 0}, {kCarWidth, 0.35f, kLength}, kTruckOrange);
  AddSaloonDeck(bus, {0, 1.05f, 0}, {kCarWidth, kLength}, kCream, kCream);
  return bus.Build();
}

}  // namespace

std::vector<MeshPtr> CarMeshes() {
  // A saloon comes back unbuilt, which lets the third car get a sign on its roof, at 0.85 + 0.5 +
  // 0.09 = 1.44.
  return {Saloon(kSignalRed, kSignalRed).Build(), Saloon(Rgb(0x3F9BF0), kPaintWhite).Build(),
          Saloon(kGold, kGold).Block({0, 1.44f, -0.25f}, {0.6f, 0.2f, 0.3f}, kTyre).Build(), Van(), Bus()};
}

MeshPtr TrainMesh() {
  constexpr Color kLivery = Rgb(0x2E9E6B);
  MeshBuilder train;
  for (const float z : {-3.3f, 3.3f}) train.Block({0, 0.5f, z}, {2.2f, 0.4f, 6.2f}, kTyre);
  for (const float z : {-5.3f, -1.3f, 1.3f, 3.0f, 4.7f})
    train.Cylinder({-1.15f, 0.55f, z}, {1.15f, 0.55f, z}, 0.55f, kSignalRed, 8);
  train.Block({0, 0.9f, -3.3f}, {2.4f, 1, 6}, kSignalRed);
  // Each deck starts where the block under it ends: 0.9 + 1 = 1.9 here and 0.9 + 1.2 = 2.1 for the
  // cab.
  AddSaloonDeck(train, {0, 1.9f, -3.3f}, {2.4f, 6}, kCream, kCream);
  train.Block({0, 0.9f, 1.4f}, {2.4f, 1.2f, 2.2f}, kLivery);
  AddSaloonDeck(train, {0, 2.1f, 1.4f}, {2.4f, 2.2f}, kLivery, kSignalRed);
  train.Cylinder({0, 1.75f, 2.5f}, {0, 1.75f, 5.9f}, 0.9f, kLivery, 8);
  for (const float z : {3.4f, 5.8f}) train.Cylinder({0, 1.75f, z}, {0, 1.75f, z + 0.2f}, 0.96f, kGold, 8);
  train.Cone({0, 2.5f, 5}, {0, 3.4f, 5}, 0.28f, 0.5f, kTyre, 6);
  return train.Taper({0, 0.2f, 6.3f}, {2.2f, 0.8f, 1}, {1.8f, 0.2f}, kSignalRed, {0, -0.4f}).Build();
}

}  // namespace pelvaro
