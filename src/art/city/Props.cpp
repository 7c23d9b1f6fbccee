/*
 * Builds the meshes of small street furniture and trees from simple solids and hands them out by
 * kind. One table holds a mesh for each `Prop`, and `PropMesh` looks it up by the enum's number,
 * so enum and table must keep the same order. `MakeSails` stands apart from the table and builds a
 * new mesh at each call.
 */
#include "art/city/Props.h"

#include <array>

#include "art/city/CityColors.h"
#include "art/world/Nature.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Slot.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace palette;

/// Trees in town are smaller than those of the countryside.
MeshPtr Young(const MeshPtr& tree, float scale) {
  // Copies the tree under a scaling transform; the mesh passed in stays as it was.
  return MeshBuilder().Push({0, 0, 0}, {0, 0, 0}, Vec3{scale}).Append(*tree).Pop().Build();
}

MeshPtr Broadleaf(Color crown) { return Young(LeafyTreeMesh(crown), 0.78f); }
MeshPtr Pine() { return Young(PineTreeMesh(), 0.65f); }

MeshPtr Lamp() {
  MeshBuilder lamp;
  // `Box` is placed by its middle and `Block` by its foot, so 2.2 high at 1.1 stands on the
  // ground.
  lamp.Box({0, 1.1f, 0}, {0.16f, 2.2f, 0.16f}, kNavy, Sides::kWalls);
  lamp.Box({0, 2.2f, 0}, {0.3f, 0.5f, 0.3f}, kNavy, Sides::kWalls);
  return lamp.Sphere({0, 2.75f, 0}, 0.42f, kLamplight, 0).Build();
}

MeshPtr Bench() {
  MeshBuilder bench;
  bench.Block({0, 0, 0}, {1.6f, 0.4f, 0.55f}, kClay);
  // The back is at +z, so the seat faces south, towards -z.
  return bench.Block({0, 0, 0.33f}, {1.6f, 0.85f, 0.14f}, kWood).Build();
}

MeshPtr Flowers() {
  MeshBuilder bed;
  bed.Block({0, 0, 0}, {1.9f, 0.25f, 1}, kLeaf);
  const std::array petals{kPink, kGold, kPaintWhite, kSignalRed};
  for (int index = 0; index < std::ssize(petals); ++index) {
    // Places the four at x -0.66, -0.22, 0.22 and 0.66, in a zigzag across the bed.
    const Vec3 place{static_cast<float>(index) * 0.44f - 0.66f, 0.25f, index % 2 == 0 ? -0.2f : 0.2f};
    bed.Taper(place, {0.45f, 0.25f, 0.45f}, {0, 0}, petals[index]);
  }
  return bed.Build();
}

MeshPtr Parasol() {
  constexpr int kPanels = 8;
  MeshBuilder parasol;
  parasol.Box({0, 0.85f, 0}, {0.1f, 1.7f, 0.1f}, kPaintWhite, Sides::kWalls);
  parasol.Block({0, 0, 0}, {0.8f, 0.55f, 0.8f}, kPaintWhite);
  // Eight panels need nine points, the last on top of the first, because panel 7 reads `hem[8]`.
  // An even count keeps red next to white all the way round.
  const Figure hem = Arc({0, 0}, 1.1f, 0, 360, kPanels);
  for (int panel = 0; panel < kPanels; ++panel) {
    parasol.Face(
        {{0, 2.1f, 0}, {hem[panel].x, 1.6f, hem[panel].y}, {hem[panel + 1].x, 1.6f, hem[panel + 1].y}}, kUp,
        panel % 2 == 0 ? kSignalRed : kPaintWhite);
  }
  return parasol.Build();
}

MeshPtr Car() {
  MeshBuilder car;
  car.BevelBlock({0, 0.2f, 0}, {1.4f, 0.6f, 2.9f}, 0.14f, kWhite);
  car.Taper({0, 0.8f, 0.2f}, {1.25f, 0.45f, 1.7f}, {1.1f, 1.15f}, Rgb(0x5C7CA8));
  car.Block({0, 1.25f, 0.2f}, {1.15f, 0.08f, 1.2f}, kWhite);
  // One block across the car makes both wheels of an axle, standing out 0.06 on each side; the
  // mirror adds the other axle.
  return car.MirrorZ([&] { car.Block({0, 0, 0.9f}, {1.52f, 0.5f, 0.55f}, kTyre); }).Build();
}

MeshPtr Hedge() {
  return MeshBuilder().Taper({0, 0, 0}, {1, 0.7f, 1}, {0.96f, 0.96f}, Rgb(0x45A348)).ShadeFoot(0.7f).Build();
}

/// In the order of `Prop`.
struct PropMeshes {
  // A new `Prop` needs its mesh at the same place here and a larger array.
  std::array<MeshPtr, 9> meshes{Broadleaf(kLeaf), Pine(), Broadleaf(kPink), Lamp(), Bench(), Flowers(),
                                Parasol(),        Car(),  Hedge()};
};

}  // namespace

// A number beyond the table makes `at` throw.
const MeshPtr& PropMesh(Prop prop) { return Slot<PropMeshes>().meshes.at(static_cast<int>(prop)); }

MeshPtr MakeSails() {
  MeshBuilder sails;
  sails.Cylinder({0, 0, -0.35f}, {0, 0, 1.5f}, 0.45f, kSignalRed, 8);
  for (const float turn : {0, 90, 180, 270}) {
    // The cloth lies to one side of its spar, so turning the whole arm keeps all four trailing the
    // same way.
    sails.Push({0, 0, 0}, {0, 0, turn});
    sails.Box({0, 2.7f, 0}, {0.25f, 5.4f, 0.25f}, kWood)
        .Box({0.7f, 3.3f, 0.05f}, {1.3f, 3.9f, 0.08f}, kPaintWhite);
    // Lies 0.03 in front of the cloth, whose face is at z 0.01, so the two do not flicker.
    for (const float rung : {2.1f, 3.3f, 4.5f}) sails.Panel({0.7f, rung, -0.02f}, {1.3f, 0.14f}, kClay);
    sails.Pop();
  }
  return sails.Build();
}

}  // namespace pelvaro
