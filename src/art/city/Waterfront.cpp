/*
 * Builds the canal's walls, coping and water, and the boat and bridge arches that go with them.
 * Symmetry does much of the work: one side is described and a mirror adds the other. The bridge
 * takes its span and width from the street's measures, so it follows a change to those.
 */
#include "art/city/Waterfront.h"

#include "art/city/CityColors.h"
#include "art/city/StreetModels.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Scatter.h"

namespace pelvaro::waterfront {

using namespace engine;
using namespace palette;

MeshPtr MakeCanalWalls(Vec2 size, float depth) {
  MeshBuilder walls;
  walls.MirrorX([&] {
    // The panel's width runs along z here, hence `size.y`. It faces the water, and its top is at
    // ground level.
    walls.Panel({size.x / 2, -depth / 2, 0}, {size.y, depth}, kSandstone.Darker(0.12f), -kRight);
  });
  walls.MirrorZ([&] { walls.Panel({0, -depth / 2, size.y / 2}, {size.x, depth}, kSandstone.Darker(0.12f)); });
  return walls.Build();
}

MeshPtr MakeQuay(Vec2 size) {
  constexpr float kWidth = 0.9f;
  constexpr float kHeight = 0.04f;
  MeshBuilder quay;
  quay.MirrorX([&] {
    // The long strips take in the corners and the end strips do not, so they never overlap: for 10
    // by 40 they are 41.8 long and the ends 10.
    quay.Plane({(size.x + kWidth) / 2, kHeight, 0}, {kWidth, size.y + 2 * kWidth}, kKerb);
  });
  return quay.MirrorZ([&] {
               quay.Plane({0, kHeight, (size.y + kWidth) / 2}, {size.x, kWidth}, kKerb);
             })
      .Build();
}

MeshPtr MakeWater(Vec2 size) {
  constexpr float kRippleSpacing = 2.2f;
  MeshBuilder water;
  // The smaller, darker plane lies slightly higher and leaves a lighter rim 1.1 wide along the
  // banks.
  water.Plane({0, 0, 0}, size, kWater.Lighter(0.15f)).Plane({0, 0.02f, 0}, size - 2.2f, kWater);
  // A fixed seed, for the same ripples at each build.
  Scatter scatter(7);
  for (float z = 2 - size.y / 2; z < size.y / 2 - 2; z += kRippleSpacing) {
    water.Plane({scatter.Between(-0.35f, 0.35f) * size.x, 0.05f, z}, {scatter.Between(0.7f, 1.8f), 0.16f},
                kWater.Lighter(0.55f));
  }
  return water.Build();
}

MeshPtr MakeBoat(Color hull) {
  const Figure plan{{-0.9f, -2}, {0.9f, -2}, {1.1f, 0.6f}, {0, 2.6f}, {-1.1f, 0.6f}};
  MeshBuilder boat;
  // The same plan drawn smaller, 0.03 above the hull's top, leaves a rim of hull around the deck.
  boat.ExtrudeY(plan, 0, 0.6f, hull)
      .Push({0, 0, 0}, {0, 0, 0}, {0.78f, 1, 0.86f})
      .Polygon(plan, 0.63f, kSandstone)
      .Pop();
  // The turn stays pushed for both sails, which swing around the mast as one.
  boat.Block({0, 0.6f, 0.5f}, {0.14f, 4, 0.14f}, kWood).Push({0, 0, 0.5f}, {0, 35, 0});
  boat.ExtrudeX({{-0.1f, 1.1f}, {-0.1f, 4.5f}, {-2.3f, 1.1f}}, -0.04f, 0.04f, kPaintWhite);
  return boat.ExtrudeX({{0.1f, 1.1f}, {0.1f, 3.8f}, {1.5f, 1.1f}}, -0.04f, 0.04f, kButter).Pop().Build();
}

MeshPtr MakeBridgeArches() {
  constexpr int kPanels = 8;
  constexpr float kRise = 4;
  constexpr float kHalfSpan = streets::kStretchLength / 2 - 0.5f;
  constexpr float kSide = streets::kStreetWidth / 2 + 0.2f;
  const auto archAt = [&](int joint) {
    // Runs from -1 to 1. Joint 0 is at height 0, joint 2 at -0.5 and height 3, joint 4 at the
    // crown, 4 high.
    const float along = 2 * static_cast<float>(joint) / kPanels - 1;
    return Vec3{kSide, kRise * (1 - along * along), along * kHalfSpan};
  };
  MeshBuilder bridge;
  bridge.MirrorX([&] {
    bridge.Box({kSide, -0.05f, 0}, {0.45f, 0.8f, 2 * kHalfSpan}, kSignalRed);
    for (int joint = 0; joint < kPanels; ++joint) {
      const Vec3 top = archAt(joint);
      bridge.Beam(top, archAt(joint + 1), {0.5f, 0.5f}, kSignalRed);
      // Joint 0 is skipped because the arch has no height there.
      if (joint > 0) bridge.Box({top.x, top.y / 2, top.z}, {0.16f, top.y, 0.16f}, kPaintWhite, Sides::kWalls);
    }
    // A mirror within a mirror: one footing becomes four.
    bridge.MirrorZ([&] { bridge.BevelBlock({kSide, 0, kHalfSpan}, {1, 1.3f, 1}, 0.2f, kKerb); });
  });
  return bridge.Build();
}

}  // namespace pelvaro::waterfront
