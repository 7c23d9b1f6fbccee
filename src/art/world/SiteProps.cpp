/*
 * Builds the garage, signs, fences and loose props of the site. Each public function fills its own
 * builder and returns the finished mesh, so they can be called in any order. AddBoard and
 * AddStriped serve several of them and draw in whatever space the caller has pushed. Sizes that
 * placement depends on come from the shape structs in the header, and the remaining parts are
 * derived from those where they have to fit.
 */
#include "art/world/SiteProps.h"

#include "art/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace palette;

constexpr Color kBoardBlue = Rgb(0x2B4A86);
constexpr Color kRoofBlue = Rgb(0x4A97E0);
constexpr Color kBayShade = Rgb(0x565A78);

/// A framed board whose face is at the origin and looks towards -z.
void AddBoard(MeshBuilder& mesh, Vec2 size) {
  // The frame's front lies at z = 0.06, so the panel at 0.04 stands just before it, and 0.15 of
  // frame shows all round.
  mesh.Box({0, 0, 0.16f}, {size.x + 0.3f, size.y + 0.3f, 0.2f}, kMachineYellow);
  mesh.Panel({0, 0, 0.04f}, size, kBoardBlue);
}

/// Stripes up a post or along a rail.
void AddStriped(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec3 thickness, int stripes, Color even, Color odd,
                unsigned sides) {
  // The step may point either way, so its absolute value gives the box its length: the shutter
  // runs down by 3.3 / 9 a slat. The thickness should be 0 along the run, or the stripes overlap.
  const Vec3 step = (to - from) / static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    mesh.Box(from + step * (static_cast<float>(i) + 0.5f), glm::abs(step) + thickness,
             i % 2 == 0 ? even : odd, sides);
  }
}

void AddGarageRoof(MeshBuilder& garage, float eaves) {
  constexpr float kWidth = GarageShape::kWidth + 0.6f;
  constexpr float kHalfDepth = GarageShape::kDepth / 2 + 0.3f;
  constexpr float kRise = 1.1f;
  garage.Block({0, eaves, 0}, {kWidth, 0.3f, 2 * kHalfDepth}, kPaintWhite);
  garage.Roof({0, eaves + 0.3f, 0}, {kWidth - 0.2f, kRise, 2 * kHalfDepth - 0.2f}, kRoofBlue);
  // Seven ribs from x = -6 to 6; the outermost reach 6.11 and so stay on the roof, which ends at
  // 6.2.
  for (int rib = -3; rib <= 3; ++rib) {
    const float x = 2 * static_cast<float>(rib);
    garage.Roof({x, eaves + 0.36f, 0}, {0.22f, kRise + 0.04f, 2 * kHalfDepth - 0.1f},
                kRoofBlue.Lighter(0.25f));
  }
}

}  // namespace

MeshPtr GarageMesh() {
  using G = GarageShape;
  constexpr float kEaves = 4;
  constexpr float kFront = G::kDepth / 2;
  // What is left of half the width outside a door: 6 - 2.9 - 2.1 = 1. With the middle block of
  // 1.6, the parts add up to 12, and new door sizes must keep this above zero.
  constexpr float kPier = G::kWidth / 2 - G::kBayOffset - G::kDoorWidth / 2;
  MeshBuilder garage;
  garage.Block({0, 0, 0.15f - kFront}, {G::kWidth - 0.1f, kEaves, 0.3f}, kCream);
  garage.Block({0, 0, 0}, {2 * G::kBayOffset - G::kDoorWidth, G::kDoorHeight, G::kDepth}, kCream);
  garage.Block({0, G::kDoorHeight, 0}, {G::kWidth, kEaves - G::kDoorHeight, G::kDepth}, kCoral);
  garage.MirrorX([&] {
    garage.Block({(G::kWidth - kPier) / 2, 0, 0}, {kPier, G::kDoorHeight, G::kDepth}, kCream);
    garage.Block({(G::kWidth - kPier) / 2, 0, 0}, {kPier + 0.1f, 0.6f, G::kDepth - 0.4f},
                 kRock.Lighter(0.2f));
    for (const float z : {-1.6f, 1.6f}) {
      garage.Panel({G::kWidth / 2 + 0.02f, 2, z}, {2.1f, 1.4f}, kPaintWhite, kRight);
      garage.Panel({G::kWidth / 2 + 0.04f, 2, z}, {1.8f, 1.1f}, kGlass, kRight);
    }

    garage.Push({G::kBayOffset, 0, 0});
    garage.Plane({0, 0.05f, 0}, {G::kDoorWidth, G::kDepth}, kBayShade.Lighter(0.15f));
    // Within the pushed bay this mirrors about the middle of the bay, not of the garage, and so
    // gives it both its jambs.
    garage.MirrorX([&] {
      const float jamb = G::kDoorWidth / 2;
      garage.Panel({jamb - 0.02f, G::kDoorHeight / 2, 0}, {G::kDepth, G::kDoorHeight}, kBayShade, -kRight);
      AddStriped(garage, {jamb + 0.1f, 0, kFront}, {jamb + 0.1f, G::kDoorHeight, kFront}, {0.35f, 0, 0.3f}, 5,
                 kMachineYellow, kTyre, Sides::kLeft | Sides::kRight | Sides::kFront);
    });
    // AddBoard faces -z but the bays open towards +z, hence the half turn.
    garage.Push(G::kBoard, {G::kBoardLean, 180, 0});
    AddBoard(garage, G::kBoardSize);
    // One Pop for the board and one for the bay; the mirrored block must leave the stack as it
    // found it.
    garage.Pop().Pop();
  });
  AddGarageRoof(garage, kEaves);
  return garage.Build();
}

MeshPtr ShutterMesh() {
  MeshBuilder shutter;
  AddStriped(shutter, {0, 0, 0}, {0, -GarageShape::kDoorHeight, 0}, {GarageShape::kDoorWidth, 0, 0.15f}, 9,
             kRoofBlue.Lighter(0.45f), kRoofBlue.Lighter(0.2f), Sides::kFront);
  // The handle sits 0.45 above the lower edge, at y = -2.85, and stands out in front of the slats.
  shutter.Box({0, 0.45f - GarageShape::kDoorHeight, 0.1f}, {0.9f, 0.16f, 0.12f}, kTyre);
  return shutter.Build();
}

MeshPtr DepthSignMesh() {
  using S = DepthSignShape;
  // The frame reaches 2.45 from the middle and a pole's inner side is at 2.65 - 0.15 = 2.5, so the
  // leaning board passes between the poles.
  const float pole = S::kSize.x / 2 + 0.35f;
  MeshBuilder sign;
  sign.MirrorX([&] {
    sign.Block({pole, 0, 0}, {0.7f, 0.25f, 0.7f}, kKerb);
    AddStriped(sign, {pole, 0, 0}, {pole, 3, 0}, {0.3f, 0, 0.3f}, 5, kSignalRed, kPaintWhite,
               Sides::kNoBottom);
  });
  sign.Push(S::kFace, {S::kLean, 0, 0});
  AddBoard(sign, S::kSize);
  return sign.Pop().Build();
}

MeshPtr FenceMesh() {
  constexpr unsigned kLongSides = Sides::kTop | Sides::kBack | Sides::kFront;
  MeshBuilder fence;
  // There is a post at the origin only, so the far end of the rails needs the post of a next fence
  // or some other stop.
  fence.Block({0, 0, 0}, {0.32f, 1.5f, 0.32f}, kPaintWhite);
  for (const float y : {0.55f, 1.1f}) {
    fence.Box({kFenceLength / 2, y, 0}, {kFenceLength, 0.22f, 0.12f}, kCream, kLongSides);
  }
  return fence.Build();
}

MeshPtr BarrierMesh() {
  MeshBuilder barrier;
  for (const float x : {0.5f, kFenceLength - 0.5f})
    barrier.Taper({x, 0, 0}, {0.22f, 1, 0.6f}, {0.2f, 0.2f}, kTyre);
  // The thickness is 0 along x, where the stripes of 0.72 already fill the rail of 3.6.
  AddStriped(barrier, {0.2f, 0.75f, 0}, {kFenceLength - 0.2f, 0.75f, 0}, {0, 0.38f, 0.26f}, 5, kSignalRed,
             kPaintWhite, Sides::kTop | Sides::kBack | Sides::kFront);
  return barrier.Build();
}

MeshPtr TrafficConeMesh() {
  MeshBuilder cone;
  cone.Block({0, 0, 0}, {0.75f, 0.1f, 0.75f}, kTruckOrange);
  cone.Lathe({0, 0, 0}, {{0.32f, 0.1f}, {0, 1.1f}}, kTruckOrange, 6);
  // The band follows the slope of the cone about 0.02 outside it: at height 0.45 the cone's radius
  // is 0.32 * 0.65 = 0.21 and the band's is 0.23. The same six sides keep their facets parallel.
  cone.Lathe({0, 0, 0}, {{0.23f, 0.45f}, {0.15f, 0.7f}}, kPaintWhite, 6);
  return cone.Build();
}

MeshPtr FloodlightMesh() {
  MeshBuilder mast;
  mast.BevelBlock({0, 0, 0}, {1.3f, 0.9f, 1.1f}, 0.15f, kMachineYellow);
  mast.Block({0, 0.9f, 0}, {0.2f, 4.2f, 0.2f}, kSteel);
  mast.Push({0, 5.2f, 0}, {-15, 0, 0}).Box({0, 0, 0}, {1.9f, 0.8f, 0.3f}, kAsphalt);
  mast.MirrorX([&] { mast.Panel({0.45f, 0, -0.17f}, {0.7f, 0.6f}, Rgb(0xFFF8D0)); });
  return mast.Pop().Build();
}

MeshPtr BarrelsMesh() {
  MeshBuilder barrels;
  const auto barrel = [&](Vec3 base, Color color) {
    barrels.Lathe(base, {{0.5f, 0}, {0.5f, 1.25f}}, color, 8)
        .Disc(base + kUp * 1.25f, 0.5f, color.Lighter(0.3f), 8);
  };
  // The three stand a little over 1.1 apart, more than twice the radius of 0.5, so they do not cut
  // into each other.
  barrel({0, 0, 0}, kRoofBlue);
  barrel({1.1f, 0, 0.2f}, kSignalRed);
  barrel({0.4f, 0, 1.05f}, kRoofBlue);
  return barrels.Build();
}

MeshPtr PipeStackMesh() {
  MeshBuilder pipes;
  // The lower pipes are 1.24 apart, just clear of each other at radius 0.6, and the upper one lies
  // about 1.19 from both, so it rests in the groove.
  for (const Vec2& end : {Vec2{-0.62f, 0.6f}, Vec2{0.62f, 0.6f}, Vec2{0, 1.62f}}) {
    pipes.Cylinder({end.x, end.y, -2}, {end.x, end.y, 2}, 0.6f, kKerb, 8);
    pipes.MirrorZ([&] {
      // A dark disc 0.02 beyond the end passes for the hollow of the pipe. A disc faces up by
      // default, hence the quarter turn.
      pipes.Push({end.x, end.y, 2.02f}, {90, 0, 0}).Disc({0, 0, 0}, 0.42f, kAsphalt, 8).Pop();
    });
  }
  return pipes.Build();
}

MeshPtr BrickPalletMesh() {
  MeshBuilder pallet;
  pallet.Block({0, 0, 0}, {2.1f, 0.25f, 2.1f}, kWood.Lighter(0.25f));
  pallet.MirrorX([&] {
    pallet.Block({0.47f, 0.25f, 0}, {0.86f, 0.45f, 1.8f}, kCoral.Darker(0.1f));
    pallet.Block({0.47f, 1.15f, 0}, {0.86f, 0.45f, 1.8f}, kCoral);
  });
  // The middle layer, from 0.7 to 1.15, lies crosswise between the other two, as in a real stack.
  pallet.MirrorZ([&] { pallet.Block({0, 0.7f, 0.47f}, {1.8f, 0.45f, 0.86f}, kCoral.Lighter(0.2f)); });
  return pallet.Build();
}

MeshPtr ContainerMesh() {
  constexpr Color kPaint = Rgb(0x2FB8A8);
  MeshBuilder container;
  container.Block({0, 0, 0}, {6, 2.5f, 2.6f}, kPaint);
  for (int rib = -3; rib <= 3; ++rib) {
    // The outer ribs end at 3.01, just past the box at 3, and so wrap its corners; at the sides
    // and on top the ribs stand 0.08 proud.
    container.Block({0.95f * static_cast<float>(rib), 0, 0}, {0.32f, 2.58f, 2.76f}, kPaint.Lighter(0.18f));
  }
  return container.Build();
}

MeshPtr SandHeapMesh() {
  MeshBuilder heap;
  // The pairs are radius and height, from the ground up; ending at radius 0 closes the peak.
  heap.Lathe({0, 0, 0}, {{2.6f, 0}, {1.3f, 1.3f}, {0.5f, 1.95f}, {0, 2.1f}}, kSand, 8);
  heap.Lathe({2.2f, 0, -1}, {{1.6f, 0}, {0.5f, 1.1f}, {0, 1.25f}}, kClay, 7);
  return heap.Build();
}

}  // namespace pelvaro
