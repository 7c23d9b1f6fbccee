/*
 * Models a helicopter in three meshes, its landing pad and the dust it stirs up. The rotors are
 * separate and centred on their hubs, so they can spin while the body stays still; the caller
 * places them at `kMast` and `kTailHub`.
 */
#include "art/live/Helicopter.h"

#include "art/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro {

using namespace engine;

using namespace palette;

HelicopterMeshes Helicopter() {
  constexpr Color kPaint = Rgb(0x9256F0);
  MeshBuilder body;
  body.Ellipsoid({0, 1.6f, 0.2f}, {1.2f, 1.1f, 1.9f}, kPaint);
  body.Ellipsoid({0, 1.85f, 1}, {0.98f, 0.8f, 1.2f}, kGlass);
  body.Cone({0, 1.85f, -1}, {0, 2.2f, -4.1f}, 0.55f, 0.18f, kPaint, 6);
  // This band follows the axis of the tail boom and is about 0.04 wider than the boom at both
  // ends, so it shows all the way round.
  body.Cone({0, 2.02f, -2.5f}, {0, 2.08f, -3}, 0.41f, 0.35f, kGold, 6);
  body.ExtrudeX({{-3.5f, 2.1f}, {-4.2f, 1.7f}, {-4.5f, 3.3f}, {-4.1f, 3.3f}}, -0.08f, 0.08f, kGold);
  body.Box({0, 2.15f, -3.4f}, {1.6f, 0.1f, 0.45f}, kPaintWhite);
  body.BevelBlock({0, 2.45f, -0.3f}, {1, 0.5f, 1.7f}, 0.18f, kPaintWhite);
  // The mast ends exactly at `kMast`, where the rotor's hub belongs, so the two move together if
  // that point is changed.
  body.Cylinder({0, 2.8f, 0.1f}, HelicopterMeshes::kMast, 0.14f, kTyre, 5);
  body.MirrorX([&] {
    body.Beam({1.05f, 0.1f, -1.2f}, {1.05f, 0.1f, 1.4f}, {0.2f, 0.2f}, kGold);
    body.Beam({1.05f, 0.1f, 1.35f}, {1.05f, 0.4f, 1.85f}, {0.2f, 0.2f}, kGold);
    for (const float z : {-0.6f, 0.9f}) body.Beam({1.05f, 0.1f, z}, {0.65f, 0.9f, z}, {0.14f, 0.14f}, kTyre);
    const Figure crown{{-0.6f, 1.3f},   {0.3f, 1.3f},   {0.4f, 1.95f}, {0.1f, 1.68f},
                       {-0.15f, 2.05f}, {-0.4f, 1.68f}, {-0.7f, 1.95f}};
    body.ExtrudeX(crown, 0.9f, 1.22f, kGold);
  });

  MeshBuilder rotor;
  rotor.Cone({0, -0.08f, 0}, {0, 0.25f, 0}, 0.34f, 0.14f, kGold, 6).Around(4, [&] {
    rotor.Block({0, 0, 1.55f}, {0.36f, 0.07f, 2.7f}, kTyre.Lighter(0.15f));
    rotor.Block({0, 0, 3.2f}, {0.36f, 0.07f, 0.6f}, kPaintWhite);
  });
  MeshBuilder tail;
  // Thin along x, the axis it turns about. With the hub at x = 0.22 the blades pass clear of the
  // fin, which ends at 0.08.
  tail.Box({0, 0, 0}, {0.07f, 1.5f, 0.2f}, kPaintWhite).Box({0, 0, 0}, {0.07f, 0.2f, 1.5f}, kPaintWhite);
  return {body.Build(), rotor.Build(), tail.Build()};
}

MeshPtr HelipadMesh(float radius) {
  constexpr float kPaintLevel = kHelipadHeight + 0.03f;
  MeshBuilder pad;
  pad.Cone({0, 0, 0}, {0, kHelipadHeight - 0.03f, 0}, radius, radius - 0.15f, kKerb, 16);
  pad.Disc({0, kHelipadHeight, 0}, radius - 0.5f, kAsphalt);
  // The ring follows `radius`, but the H has a fixed size and its corners are about 2.05 from the
  // middle. Below a radius of about 3.35 the ring would cut into it.
  pad.Ring({0, kPaintLevel, 0}, radius - 1.3f, radius - 0.95f, kGold);
  pad.MirrorX([&] { pad.Plane({1, kPaintLevel, 0}, {0.55f, 3.2f}, kPaintWhite); });
  // The bars' inner edges are at 1 - 0.275 = 0.725, so a width of 1.45 just fills the gap without
  // overlapping them at the same level.
  pad.Plane({0, kPaintLevel, 0}, {1.45f, 0.55f}, kPaintWhite);
  return pad.Around(8,
                    [&] {
                      pad.Block({0, 0.2f, radius - 0.33f}, {0.26f, 0.24f, 0.26f}, kSignalRed);
                    })
      .Build();
}

ParticleStyle Downwash() {
  return {.rate = 26,
          .duration = 2,
          .lifetime = {0.6f, 0.9f},
          .radius = 3.2f,
          .speed = {0.2f, 0.8f},
          .outwardSpeed = {6, 8},
          .drag = 1.5f,
          .size = {0.5f, 1},
          .sizeOverLife = {0.4f, 1, 0.7f, 0},
          .colors = {Rgb(0xFFF6E0), Rgb(0xF3E2BE)},
          .billboard = Billboard::Disc};
}

}  // namespace pelvaro
