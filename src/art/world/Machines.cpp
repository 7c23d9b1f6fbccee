/*
 * Builds the machines as meshes from simple solids and flat faces. A MeshBuilder gathers the
 * parts, MirrorX adds those of the right side again on the left, and Build makes the mesh. The two
 * ordinary bulldozers share their body and arm code and differ in a Livery and a few extras; the
 * truck and the super bulldozer are built on their own. Parts that move are separate meshes about
 * their own pivot, so a caller can place and turn them. Except for the super bulldozer, each mesh
 * also carries a simpler one for its shadow.
 */
#include "art/world/Machines.h"

#include "art/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace palette;

constexpr Color kLamp = Rgb(0xFFF3B0);
constexpr Color kChassis = Rgb(0x4D5466);
constexpr Color kWindow = kGlass.MixedWith(Rgb(0x3C8FD0), 0.3f);

struct Livery {
  Color paint;
  Color trim;
  Color roof;
  Color blade;
};

/// A disc on the right side of a machine.
void AddHub(MeshBuilder& mesh, Vec3 centre, float radius, Color color, int sides = 6) {
  // The turn of -90 degrees about z takes up (+y) to the right (+x). Callers get the left side by
  // calling this within MirrorX.
  mesh.Push(centre, {0, 0, -90}).Disc({0, 0, 0}, radius, color, sides).Pop();
}

/// Glass all round, under a roof on four posts.
void AddCab(MeshBuilder& mesh, Vec3 base, Vec3 size, Color posts, Color roof) {
  // A Box is placed by its middle, a Block by the middle of its foot. Hence half the height is
  // added here, but the whole height for the roof below.
  const Vec3 middle = base + kUp * (size.y / 2);
  mesh.Box(middle, size, kWindow, Sides::kWalls);
  mesh.MirrorX([&] {
    for (const float end : {-1.0f, 1.0f}) {
      // The posts stand 0.035 outside the glass (-0.03 + 0.13 / 2), so their faces never share its
      // plane and flicker. Only the two outward faces of each are built.
      mesh.Box(middle + Vec3{size.x / 2 - 0.03f, 0, end * (size.z / 2 - 0.03f)}, {0.13f, size.y, 0.13f},
               posts, Sides::kRight | (end < 0 ? Sides::kBack : Sides::kFront));
    }
  });
  mesh.BevelBlock(base + kUp * size.y, {size.x + 0.16f, 0.17f, size.z + 0.2f}, 0.08f, roof);
}

void AddBlade(MeshBuilder& mesh, Color steel, Color back) {
  // The points of a figure are pairs of z and y. The cutting edge at z = 1.75 is
  // `BulldozerMeshes::kReach`, so the two must change together.
  const Figure scoop{{1.3f, 0.08f},  {1.75f, 0.02f}, {1.48f, 0.3f},
                     {1.46f, 0.68f}, {1.62f, 0.98f}, {1.3f, 0.9f}};
  mesh.ExtrudeX(scoop, -0.98f, 0.98f, steel);
  mesh.Box({0, 0.96f, 1.42f}, {2, 0.12f, 0.32f}, back, Sides::kNoBottom);
  mesh.MirrorX([&] {
    // The end plates start at 0.97, just inside the scoop's end at 0.98, which leaves no slit
    // between them.
    mesh.ExtrudeX({{1.28f, 0.04f}, {1.75f, 0.02f}, {1.62f, 1}, {1.28f, 1}}, 0.97f, 1.05f, back);
  });
}

// Returns the builder and not a mesh, so that each variant can add its own parts before building.
MeshBuilder BulldozerBody(const Livery& livery) {
  const Figure track{{-1, 0},       {0.92f, 0},      {1.2f, 0.22f},   {1.2f, 0.48f},
                     {0.95f, 0.7f}, {-1.05f, 0.76f}, {-1.32f, 0.52f}, {-1.3f, 0.22f}};
  MeshBuilder body;
  body.MirrorX([&] {
    // The inner ends of the tracks lie against the chassis.
    body.ExtrudeX(track, 0.48f, 0.98f, kTyre, Ends::OnlyTo);
    // The tracks end at x = 0.98. The hubs at 0.995 and the panel at 1 lie just outside, as flat
    // pieces on the same plane would flicker.
    for (const float z : {-0.9f, 0.82f}) AddHub(body, {0.995f, 0.37f, z}, 0.25f, kSteel);
    body.Panel({1, 0.37f, -0.04f}, {1.15f, 0.22f}, livery.paint, kRight);
    body.Block({0.72f, 0.78f, -0.55f}, {0.54f, 0.09f, 1.35f}, livery.paint);
    body.Panel({0.465f, 1.08f, 0.62f}, {0.6f, 0.22f}, kChassis, kRight);
    body.Panel({0.3f, 1.22f, 1.16f}, {0.18f, 0.12f}, kLamp, kForward);
  });
  // Half the width is 0.49, which overlaps the tracks' inner ends at 0.48 by a hair.
  body.Block({0, 0.3f, -0.05f}, {0.98f, 0.5f, 2.3f}, kChassis);
  body.BevelBlock({0, 0.75f, 0.6f}, {0.92f, 0.68f, 1.1f}, 0.12f, livery.paint);
  // The hood's top is at 0.75 + 0.68 = 1.43, so the stripe floats 0.005 above it.
  body.Plane({0, 1.435f, 0.6f}, {0.22f, 0.86f}, livery.trim);
  body.BevelBlock({0, 0.75f, -0.6f}, {1.2f, 0.62f, 1.45f}, 0.1f, livery.paint);
  // The cab's foot at 1.35 sinks a little into the body, whose top is at 1.37. Its glass and roof
  // end at 1.35 + 0.68 + 0.17 = 2.2, which is where the beacon stands: change one of these heights
  // and the beacon must follow.
  AddCab(body, {0, 1.35f, -0.48f}, {1.02f, 0.68f, 0.95f}, livery.trim, livery.roof);
  body.Cone({-0.25f, 2.2f, -0.65f}, {-0.25f, 2.42f, -0.65f}, 0.13f, 0.09f, kTruckOrange, 5, Ends::OnlyTo);
  // The ripper.
  body.Push({0, 0.65f, -1.45f}, {180, 0, 0}).Taper({0, 0, 0}, {0.7f, 0.5f, 0.3f}, {0.5f, 0}, kChassis).Pop();
  body.Block({0, 0.65f, -1.42f}, {0.9f, 0.2f, 0.36f}, livery.trim);
  return body;
}

/// Blocks just within the tracks, the body and the cab, for the shadow.
MeshPtr BulldozerBodyShadow() {
  MeshBuilder shadow;
  // For example, 0.95 to each side against the tracks' 0.98. If the shadow's shape stuck out of
  // the body, it would darken the body's own faces.
  shadow.Block({0, 0.02f, -0.05f}, {1.9f, 0.7f, 2.2f}, kChassis)
      .Block({0, 0.72f, -0.6f}, {1.14f, 0.62f, 1.4f}, kChassis)
      .Block({0, 0.72f, 0.6f}, {0.86f, 0.68f, 1.04f}, kChassis)
      .Block({0, 1.34f, -0.48f}, {1, 0.84f, 0.93f}, kChassis);
  return shadow.Build();
}

void AddExhaust(MeshBuilder& body, Color color) {
  const Vec3 top = BulldozerMeshes::kExhaust;
  // The pipe starts at 1.4, inside the hood that ends at 1.43, so its missing lower end is hidden.
  // Its top is the public constant, and smoke placed there meets the pipe.
  body.Cylinder({top.x, 1.4f, top.z}, top, 0.1f, color, 5, Ends::OnlyTo);
}

MeshPtr BulldozerArm(const Livery& livery) {
  MeshBuilder arm;
  // The parts below are written in the machine's coordinates; this shift makes the pivot their
  // origin. The beam's start {0.7, 1.25, -0.2} becomes {0.7, 0, -0.1}. The caller must put the
  // mesh back at `kArmPivot`.
  arm.Push(-BulldozerMeshes::kArmPivot);
  AddBlade(arm, livery.blade, livery.paint);
  arm.MirrorX([&] {
    arm.Beam({0.7f, 1.25f, -0.2f}, {0.7f, 1.15f, 0.75f}, {0.17f, 0.24f}, livery.paint);
    arm.Beam({0.7f, 1.17f, 0.68f}, {0.7f, 0.6f, 1.36f}, {0.16f, 0.22f}, livery.trim);
  });
  MeshPtr built = arm.Pop().Build();

  MeshBuilder shadow;
  // Needs the same shift as the arm, or the shadow would swing about another point.
  shadow.Push(-BulldozerMeshes::kArmPivot).Block({0, 0.08f, 1.38f}, {1.94f, 0.82f, 0.16f}, kChassis);
  shadow.MirrorX([&] { shadow.Beam({0.7f, 1.2f, -0.1f}, {0.7f, 0.75f, 1.3f}, {0.16f, 0.22f}, kChassis); });
  built->shadow = shadow.Pop().Build();
  return built;
}

MeshPtr WithShadow(MeshBuilder& mesh, MeshPtr shadow) {
  MeshPtr built = mesh.Build();
  built->shadow = std::move(shadow);
  return built;
}

}  // namespace

BulldozerMeshes StandardBulldozer() {
  // The order is paint, trim, roof, blade.
  constexpr Livery kLivery{kMachineYellow, kChassis, kMachineYellow.Lighter(0.15f), kSteel.Lighter(0.25f)};
  MeshBuilder body = BulldozerBody(kLivery);
  AddExhaust(body, kTyre);
  return {WithShadow(body, BulldozerBodyShadow()), BulldozerArm(kLivery)};
}

BulldozerMeshes DeluxeBulldozer() {
  constexpr Livery kLivery{kSignalRed, kGold, kPaintWhite, kGold};
  MeshBuilder body = BulldozerBody(kLivery);
  // Here the exhaust is mirrored too, so this machine has two pipes where the standard one has
  // only the right one.
  body.MirrorX([&] {
    AddExhaust(body, kSteel.Lighter(0.4f));
    body.Block({0.3f, 2.2f, -0.1f}, {0.3f, 0.16f, 0.16f}, kLamp);
    body.Block({0.45f, 1.35f, -1.25f}, {0.08f, 0.45f, 0.2f}, kChassis);
  });
  body.Beam({-0.8f, 1.85f, -1.32f}, {0.8f, 1.85f, -1.32f}, {0.45f, 0.08f}, kGold);
  // The shadow is that of the standard body, so the extras above add nothing to it.
  return {WithShadow(body, BulldozerBodyShadow()), BulldozerArm(kLivery)};
}

TruckMeshes DumpTruck() {
  constexpr float kWheelRadius = 0.5f;
  MeshBuilder body;
  body.Block({0, 0.45f, 0}, {1.2f, 0.5f, 3.6f}, kChassis);
  body.MirrorX([&] {
    for (const float z : {-1.15f, 1.2f}) {
      // Each wheel's inner side lies against the chassis.
      body.Cylinder({0.52f, kWheelRadius, z}, {1, kWheelRadius, z}, kWheelRadius, kTyre, 8, Ends::OnlyTo);
      AddHub(body, {1.015f, kWheelRadius, z}, 0.26f, kPaintWhite, 5);
    }
    body.Panel({0.62f, 1.08f, 1.965f}, {0.32f, 0.22f}, kLamp, kForward);
    body.Face({{0.91f, 1.45f, 0.85f}, {0.91f, 1.45f, 1.75f}, {0.84f, 1.98f, 1.55f}, {0.84f, 1.98f, 0.9f}},
              kRight, kWindow);
  });
  body.Block({0, 0.8f, 1.33f}, {1.8f, 0.58f, 1.25f}, kPaintWhite);
  // Stands on the lower cab, which ends at 0.8 + 0.58 = 1.38. The top is shifted back by 0.14,
  // which makes the windscreen slope.
  body.Taper({0, 1.38f, 1.33f}, {1.8f, 0.72f, 1.25f}, {1.6f, 0.95f}, kPaintWhite, {0, -0.14f});
  // Follows that slope 0.018 in front of it: at y = 1.45 the cab's front is at z = 1.927 and the
  // glass at 1.945, at y = 2.02 they are at 1.697 and 1.715. A change to the taper needs new
  // corners here and in the side windows.
  body.Face(
      {{-0.76f, 1.45f, 1.945f}, {0.76f, 1.45f, 1.945f}, {0.68f, 2.02f, 1.715f}, {-0.68f, 2.02f, 1.715f}},
      kForward, kWindow);
  body.Block({0, 2.1f, 1.25f}, {0.9f, 0.13f, 0.25f}, kMachineYellow);
  body.Panel({0, 1.08f, 1.965f}, {0.75f, 0.34f}, kChassis, kForward);
  body.Block({0, 0.52f, 1.9f}, {1.9f, 0.3f, 0.28f}, kTruckOrange);

  constexpr Color kInside = kTruckOrange.MixedWith(kTruckOrange * kTruckOrange, 0.6f).Darker(0.12f);
  MeshBuilder tipper;
  // The tipper is written from its hinge, so it needs no shift: y = 0 here is y = 1 on the truck.
  tipper.Block({0, 0, 1.03f}, {1.7f, 0.3f, 2.5f}, kInside);
  tipper.MirrorX([&] {
    tipper.ExtrudeX({{-0.15f, 0.05f}, {2.3f, 0.05f}, {2.3f, 1.05f}, {-0.4f, 0.9f}}, 0.83f, 1, kTruckOrange);
    tipper.Panel({1.015f, 0.5f, 1.05f}, {2.1f, 0.17f}, kPaintWhite, kRight);
  });
  tipper.Block({0, 0.05f, 2.24f}, {1.7f, 1.25f, 0.16f}, kTruckOrange);
  // The lip's foot is at 1 + 1.2 = 2.2 on the truck, above the cab's top at 2.1, so it can reach
  // forward over the cab.
  tipper.Block({0, 1.2f, 2.45f}, {1.8f, 0.12f, 0.6f}, kTruckOrange);
  tipper.Block({0, 0.1f, -0.2f}, {1.7f, 0.6f, 0.14f}, kTruckOrange);

  // The tipper casts from a sheet in the middle of its floor, its lip and each of its walls. A wall's sheet
  // faces both ways, as the sun may stand on either side of it.
  MeshBuilder tipperShadow;
  const auto wall = [&](const std::vector<Vec3>& corners, Vec3 outward) {
    tipperShadow.Face(corners, outward, kTruckOrange).Face(corners, -outward, kTruckOrange);
  };
  tipperShadow.Plane({0, 0.15f, 1.03f}, {1.64f, 2.44f}, kTruckOrange)
      .Plane({0, 1.26f, 2.45f}, {1.76f, 0.56f}, kTruckOrange);
  // Halfway through the side walls, which run from 0.83 to 1.
  for (const float x : {-0.915f, 0.915f}) {
    wall({{x, 0.08f, -0.12f}, {x, 0.08f, 2.27f}, {x, 1.02f, 2.27f}, {x, 0.88f, -0.37f}}, kRight);
  }
  wall({{-0.82f, 0.08f, 2.24f}, {0.82f, 0.08f, 2.24f}, {0.82f, 1.27f, 2.24f}, {-0.82f, 1.27f, 2.24f}},
       kForward);
  wall({{-0.82f, 0.13f, -0.2f}, {0.82f, 0.13f, -0.2f}, {0.82f, 0.67f, -0.2f}, {-0.82f, 0.67f, -0.2f}},
       kForward);

  // The chassis, a box just within each pair of wheels, and the cab.
  MeshBuilder shadow;
  shadow.Block({0, 0.45f, 0}, {1.16f, 0.48f, 3.56f}, kChassis);
  for (const float z : {-1.15f, 1.2f}) {
    // One box spans both wheels of an axle, 0.02 short of their outer sides.
    shadow.Box({0, kWheelRadius, z}, {1.96f, 0.75f, 0.75f}, kTyre, Sides::kNoBottom);
  }
  shadow.Block({0, 0.8f, 1.33f}, {1.76f, 0.58f, 1.21f}, kPaintWhite)
      .Taper({0, 1.38f, 1.33f}, {1.76f, 0.7f, 1.21f}, {1.56f, 0.93f}, kPaintWhite, {0, -0.14f});
  return {WithShadow(body, shadow.Build()), WithShadow(tipper, tipperShadow.Build())};
}

SuperBulldozerMeshes SuperBulldozerLook() {
  constexpr Color kPaint = Rgb(0x9256F0);
  constexpr Color kNeon = Rgb(0x4DF0F0);
  const Vec3 jet = SuperBulldozerMeshes::kJet;
  MeshBuilder body;
  body.ExtrudeX({{-1.35f, 0.55f}, {1.3f, 0.55f}, {1.25f, 1.15f}, {0.2f, 1.55f}, {-1.35f, 1.55f}}, -0.55f,
                0.55f, kPaint);
  body.Beam({0, 1.17f, 1.22f}, {0, 1.56f, 0.2f}, {0.3f, 0.04f}, kNeon);
  // Each part stands on the last: the hull ends at 1.55, the glass at 1.55 + 0.6 = 2.15, and the
  // roof at 2.29, where the fin begins.
  body.Taper({0, 1.55f, -0.3f}, {1, 0.6f, 1.15f}, {0.8f, 0.65f}, kWindow, {0, -0.1f});
  body.BevelBlock({0, 2.15f, -0.42f}, {0.95f, 0.14f, 0.85f}, 0.06f, kPaint);
  body.Taper({0, 2.29f, -0.45f}, {0.12f, 0.4f, 0.65f}, {0.06f, 0.2f}, kGold, {0, -0.35f});
  body.MirrorX([&] {
    body.Block({0.78f, 1.28f, 0}, {0.5f, 0.1f, 2.2f}, kPaint.Lighter(0.2f));
    // Both cones start at `kJet`: the housing runs forward from it, and the neon one tapers
    // backward to a point.
    body.Cone(jet, jet + kForward * 0.85f, 0.32f, 0.2f, kSteel.Lighter(0.3f), 6);
    body.Cone(jet, jet - kForward * 0.55f, 0.24f, 0, kNeon, 5, Ends::OnlyTo);
  });
  // The blade is part of the body here, so it can't be raised on its own.
  AddBlade(body, kGold, kPaint);

  constexpr float kRadius = SuperBulldozerMeshes::kWheelRadius;
  MeshBuilder wheel;
  // Centred on its axle and alike on both sides, so one mesh can roll in place and serve left and
  // right. `kWheel` puts the axle at the height of this radius, so the wheel touches the ground.
  wheel.Cylinder({-0.24f, 0, 0}, {0.24f, 0, 0}, kRadius, kTyre, 8);
  wheel.MirrorX([&] { AddHub(wheel, {0.255f, 0, 0}, 0.38f, kNeon, 4); });
  return {body.Build(), wheel.Build()};
}

}  // namespace pelvaro
