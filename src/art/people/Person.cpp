/*
 * Builds a blocky person from boxes and moves it by its joints. The same helpers shape the body,
 * arm and leg either as three meshes for a jointed figure or as one mesh with a fixed stride. The
 * body is modelled from the ground up, but each limb is modelled around its own joint, so that
 * turning the joint swings the limb. `AddPerson` makes the joints, `DressPerson` hangs the meshes
 * on them, and the animator's states pose them through `Joints`.
 */
#include "art/people/Person.h"

#include <cmath>

#include "art/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace palette;

// The right-hand joints; the left ones mirror them.
const Vec3 kShoulder{0.42f, 1.2f, 0};
// `AddLeg` sets the shoe this far below the joint, so the soles rest at height 0 when the leg
// hangs straight.
const Vec3 kHip{0.16f, 0.62f, 0};
constexpr float kStrideDegrees = 38;

Vec3 OnSide(Vec3 joint, float side) { return {joint.x * side, joint.y, joint.z}; }
// Has the same value at progress 0 and 1 if `rounds` is whole, so a repeated pose joins up without
// a jerk.
float Wave(float progress, float rounds = 1) { return std::sin(progress * rounds * 2 * kPi); }

void AddHead(MeshBuilder& mesh, const PersonLook& look) {
  mesh.Box({0, 1.55f, 0}, {0.58f, 0.54f, 0.52f}, look.skin, Sides::kWalls);
  // The head's front is at z 0.26, so the eyes and mouth at 0.265 lie just clear of it.
  mesh.MirrorX([&] { mesh.Panel({0.13f, 1.55f, 0.265f}, {0.08f, 0.12f}, kTyre, kForward); });
  mesh.Panel({0, 1.39f, 0.265f}, {0.18f, 0.04f}, kSignalRed.Darker(0.2f), kForward);
  // Both lengths reach up to 1.78; long hair hangs 0.66 down from there and short hair 0.3.
  const float hairEnd = look.longHair ? 1.12f : 1.48f;
  mesh.Block({0, hairEnd, -0.15f}, {0.66f, 1.78f - hairEnd, 0.32f}, look.hair);
  if (!look.hardHat) {
    mesh.Taper({0, 1.74f, -0.01f}, {0.66f, 0.22f, 0.6f}, {0.48f, 0.44f}, look.hair);
    return;
  }
  // Pushed back, so that the face shows from above.
  mesh.Push({0, 1.78f, -0.07f}, {-24, 0, 0});
  // The early return above guarantees that `hardHat` holds a colour here.
  mesh.Lathe({0, 0, 0}, {{0.43f, 0}, {0.38f, 0.06f}, {0.32f, 0.24f}, {0, 0.34f}}, *look.hardHat, 8);
  mesh.Block({0, 0, 0.38f}, {0.42f, 0.05f, 0.16f}, *look.hardHat).Pop();
}

void AddBody(MeshBuilder& mesh, const PersonLook& look) {
  mesh.Taper({0, 0.6f, 0}, {0.62f, 0.68f, 0.42f}, {0.68f, 0.38f}, look.vest.value_or(look.shirt));
  if (look.vest) {
    // Slightly larger than the tapered body at this height, so the band shows all round.
    mesh.Box({0, 0.86f, 0}, {0.67f, 0.11f, 0.44f}, kPaintWhite, Sides::kWalls);
    mesh.Panel({0, 1.1f, 0.21f}, {0.18f, 0.36f}, look.shirt, kForward);
  }
  if (look.clipboard) {
    // Part of the body mesh, so it stays put when an arm swings.
    mesh.Push({-0.3f, 0.92f, 0.48f}, {-30, 15, 0}).Block({0, 0, 0}, {0.42f, 0.04f, 0.52f}, kWood);
    mesh.Plane({0, 0.05f, 0}, {0.34f, 0.42f}, kPaintWhite).Pop();
  }
  AddHead(mesh, look);
}

void AddArm(MeshBuilder& mesh, const PersonLook& look) {
  // The sleeve ends at -0.41, just where the hand begins, so its bottom is left out.
  mesh.Box({0, -0.17f, 0}, {0.19f, 0.48f, 0.22f}, look.shirt, Sides::kNoBottom);
  mesh.Box({0, -0.49f, 0}, {0.17f, 0.16f, 0.19f}, look.skin, Sides::kWalls | Sides::kBottom);
}

void AddLeg(MeshBuilder& mesh, const PersonLook& look) {
  mesh.Box({0, -0.22f, 0}, {0.26f, 0.52f, 0.28f}, look.trousers, Sides::kWalls);
  mesh.Block({0, -kHip.y, 0.05f}, {0.28f, 0.15f, 0.4f}, kTyre);
}

// Holds references, so the copies kept by the animator's states stay good after `AddPerson`
// returns, for as long as the objects live.
struct Joints {
  Object& body;
  Object& leftArm;
  Object& rightArm;
  Object& leftLeg;
  Object& rightLeg;

  void Idle(float progress) const { body.SetLocalScale({1, 1 + 0.015f * Wave(progress), 1}); }

  void Walk(float progress) const {
    const Vec3 swing{kStrideDegrees * Wave(progress), 0, 0};
    // The absolute value lifts the body twice in a round, each time the legs are furthest apart.
    body.SetLocalPosition(kUp * (0.07f * std::abs(Wave(progress))));
    for (Object* limb : {&leftLeg, &rightArm}) limb->SetLocalAngles(swing);
    for (Object* limb : {&rightLeg, &leftArm}) limb->SetLocalAngles(-swing);
  }

  /// Looks over the site and waves the machines on.
  void Work(float progress) const {
    body.SetLocalAngles({0, 22 * Wave(progress), 0});
    leftArm.SetLocalAngles({-62, 12, 0});
    // Four waves to one turn of the body, between -150 and -80 degrees.
    rightArm.SetLocalAngles({-115 + 35 * Wave(progress, 4), 20, 0});
  }

  void Cheer(float progress) const {
    const float spread = 150 + 18 * Wave(progress);
    // Half a wave: one hop that leaves the ground at 0, peaks at 0.3 and lands at 1.
    body.SetLocalPosition(kUp * (0.3f * std::sin(progress * kPi)));
    leftArm.SetLocalAngles({0, 0, -spread});
    rightArm.SetLocalAngles({0, 0, spread});
  }
};

}  // namespace

PersonMeshes MakePerson(const PersonLook& look) {
  MeshBuilder body, arm, leg;
  AddBody(body, look);
  AddArm(arm, look);
  AddLeg(leg, look);
  return {body.Build(), arm.Build(), leg.Build()};
}

Animator& AddPerson(Object& object, const PersonMeshes& meshes) {
  Object& body = object.AddChild("body");
  const Joints joints{body, body.AddChild("arm", OnSide(kShoulder, -1)), body.AddChild("arm", kShoulder),
                      body.AddChild("leg", OnSide(kHip, -1)), body.AddChild("leg", kHip)};
  auto& animator = object.Add<Animator>();
  body.Visit([&](Object& joint) {
    joint.Add<Model>();
    animator.AddJoint(joint);
  });
  // Must follow the visit above, since it sets the mesh of models that have to exist already.
  DressPerson(object, meshes);

  animator.AddState("Idle", {.seconds = 2.4f, .pose = [joints](float t) { joints.Idle(t); }});
  animator.AddState("Walk", {.seconds = 0.6f, .pose = [joints](float t) { joints.Walk(t); }});
  animator.AddState("Work", {.seconds = 3.6f, .pose = [joints](float t) { joints.Work(t); }});
  animator.AddState("Cheer", {.seconds = 0.55f, .pose = [joints](float t) { joints.Cheer(t); }});
  // Each action is linked with "Idle" alone, so going from "Walk" to "Work" passes through it.
  for (const std::string state : {"Walk", "Work", "Cheer"}) {
    animator.AddTransition("Idle", state, "Is" + state, true);
    animator.AddTransition(state, "Idle", "Is" + state, false);
  }
  return animator;
}

void DressPerson(Object& object, const PersonMeshes& meshes) {
  Object& body = *object.Find("body");
  body.Get<Model>().mesh = meshes.body;
  for (const auto& limb : body.Children()) {
    // Limbs are told apart by name, and any child not called "arm" gets the leg.
    limb->Get<Model>().mesh = limb->Name() == "arm" ? meshes.arm : meshes.leg;
  }
}

MeshPtr PersonInOnePiece(const PersonLook& look, float stride) {
  MeshBuilder mesh;
  AddBody(mesh, look);
  for (const float side : {-1.0f, 1.0f}) {
    // Matches `Walk`: at stride 1 the right arm and the left leg are both at +38 degrees.
    const Vec3 swing{kStrideDegrees * stride * side, 0, 0};
    AddArm(mesh.Push(OnSide(kShoulder, side), swing), look);
    // The shoulder's frame is popped first, or the hip would be placed relative to the swung arm.
    AddLeg(mesh.Pop().Push(OnSide(kHip, side), -swing), look);
    mesh.Pop();
  }
  return mesh.Build();
}

}  // namespace pelvaro
