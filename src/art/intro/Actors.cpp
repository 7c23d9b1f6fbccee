/*
 * Dresses plain figures for the intro and teaches their animators new states. AddPerson supplies
 * the figure and its animator; the code here hangs extra meshes on the body or an arm and adds
 * pose functions that set the joints from a progress of 0 to 1. Those functions keep references to
 * the joints, so the objects of a figure must outlive its animator. The animator is returned so
 * that the caller can go on steering it.
 */
#include "art/intro/Actors.h"

#include <cmath>

#include "art/Palette.h"
#include "art/people/Person.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"

namespace pelvaro {

using namespace engine;
using namespace palette;

namespace {

constexpr float kShutterSeconds = 0.8f;
constexpr Color kRobeTrim = Rgb(0x5663D6);
/// Just before the face.
constexpr float kFace = 0.272f;

// With a whole number of rounds it is 0 at both ends, so a looping pose joins up without a jerk.
float Wave(float progress, float rounds = 1) { return std::sin(progress * rounds * 2 * kPi); }

/// The joints of a figure that `AddPerson` has made.
struct Limbs {
  // Needs a figure with a "body" whose first two children are the arms, left before right; the
  // result of Find is used without a test. The body must stay the first member, because members
  // are set in the order of their declaration and the arms are looked up through it.
  explicit Limbs(Object& person)
      : body(*person.Find("body")), leftArm(body.Child(0)), rightArm(body.Child(1)) {}

  Object& body;
  Object& leftArm;
  Object& rightArm;
};

// Modelled downwards from the origin, to hang from the right arm and turn with it.
MeshPtr SelfieStick() {
  MeshBuilder stick;
  stick.Cylinder({0, -0.4f, 0}, {0, -1.25f, 0}, 0.025f, kSteel, 6).Push({0, -1.36f, 0}, {55, 0, 0});
  stick.BevelBox({0, 0, 0}, {0.28f, 0.48f, 0.06f}, 0.02f, kCoral);
  return stick.Cylinder({0.06f, -0.14f, -0.04f}, {0.06f, -0.14f, 0.04f}, 0.045f, kTyre, 8).Pop().Build();
}

MeshPtr Grin() {
  MeshBuilder face;
  face.ExtrudeZ(Arc({0, 1.43f}, 0.13f, 180, 360, 6), 0.26f, kFace, Rgb(0x9C2F2A));
  // The teeth lie 0.003 in front of the mouth; in the same plane the two would flicker.
  face.Panel({0, 1.41f, kFace + 0.003f}, {0.2f, 0.04f}, kPaintWhite, kForward);
  return face.MirrorX([&] { face.Panel({0.22f, 1.45f, kFace}, {0.09f, 0.05f}, kCoral, kForward); }).Build();
}

MeshPtr Fright() {
  MeshBuilder face;
  face.MirrorX([&] {
    face.Cylinder({0.135f, 1.58f, 0.26f}, {0.135f, 1.58f, 0.28f}, 0.105f, kPaintWhite);
    // The pupils reach 0.01 further forward than the whites and sit slightly nearer the nose.
    face.Cylinder({0.125f, 1.58f, 0.26f}, {0.125f, 1.58f, 0.29f}, 0.035f, kTyre, 8);
  });
  face.Ellipsoid({0, 1.38f, 0.27f}, {0.11f, 0.085f, 0.02f}, Rgb(0x7A2420));
  return face.Lathe({0.33f, 1.5f, 0.28f}, {{0, 0}, {0.055f, 0.04f}, {0.05f, 0.09f}, {0, 0.2f}}, kWater, 6)
      .Build();
}

/// A robe, a headcloth and a beard, to be worn over a plain figure.
MeshPtr Robes() {
  const Color beard = Rgb(0x4A3328);
  MeshBuilder mesh;
  mesh.Taper({0, 0.1f, 0}, {0.84f, 0.66f, 0.6f}, {0.66f, 0.45f}, kPaintWhite);
  mesh.Box({0, 0.74f, 0}, {0.69f, 0.13f, 0.48f}, kRobeTrim).Sphere({0, 0.74f, 0.25f}, 0.075f, kGold, 0);
  mesh.MirrorX([&] {
    mesh.Panel({0.24f, 1.04f, 0.212f}, {0.2f, 0.46f}, kRobeTrim, kForward);
    mesh.Panel({0.12f, 1.04f, 0.215f}, {0.05f, 0.46f}, kGold, kForward);
    mesh.Taper({0.36f, 1.2f, -0.02f}, {0.2f, 0.6f, 0.5f}, {0.1f, 0.52f}, kPaintWhite, {-0.03f, 0});
    mesh.Push({0.1f, 1.455f, 0.29f}, {0, 0, 10}).Box({0, 0, 0}, {0.2f, 0.045f, 0.04f}, beard).Pop();
    mesh.Push({0.14f, 1.675f, kFace}, {0, 0, -12}).Box({0, 0, 0}, {0.13f, 0.03f, 0.02f}, beard).Pop();
    mesh.Panel({0.145f, 1.58f, kFace}, {0.03f, 0.035f}, kPaintWhite, kForward);
  });
  mesh.ExtrudeZ({{-0.29f, 1.43f},
                 {-0.14f, 1.33f},
                 {0.14f, 1.33f},
                 {0.29f, 1.43f},
                 {0.25f, 1.22f},
                 {0, 1.1f},
                 {-0.25f, 1.22f}},
                0.18f, 0.29f, beard);
  // The mouth has to come out in front of the beard, which ends at 0.29: lips at 0.296, teeth at
  // 0.299.
  mesh.ExtrudeZ(Arc({0, 1.425f}, 0.135f, 180, 360, 6), 0.26f, 0.296f, Rgb(0xC4473E));
  mesh.Panel({0, 1.395f, 0.299f}, {0.22f, 0.06f}, kPaintWhite, kForward);
  mesh.Block({0, 1.15f, -0.26f}, {0.8f, 0.62f, 0.2f}, kPaintWhite);
  mesh.BevelBlock({0, 1.73f, -0.02f}, {0.78f, 0.3f, 0.68f}, 0.12f, kPaintWhite);
  return mesh.Box({0, 1.83f, -0.02f}, {0.82f, 0.08f, 0.72f}, kTyre, Sides::kWalls).Build();
}

}  // namespace

Animator& AddProudBuilder(Object& object, std::function<void()> takePicture) {
  Animator& animator = AddPerson(object, MakePerson({.hardHat = kMachineYellow, .vest = kTruckOrange}));
  const Limbs limbs(object);
  auto& stick = limbs.rightArm.AddChild("selfieStick").SetActive(false).Add<Model>(SelfieStick());
  auto& face = limbs.body.AddChild("face").Add<Model>(Grin());

  // Limbs is captured by value, which copies its references and not the joints. Capturing the
  // reference stick by reference binds the model itself, so the function can be called long after
  // AddProudBuilder has returned.
  const auto pose = [limbs, &stick](float t) {
    stick.SetActive(true);
    limbs.body.SetLocalAngles({-4, 10, 5 + 2 * Wave(t, 3)});
    limbs.rightArm.SetLocalAngles({-128, 32, 0});
    limbs.leftArm.SetLocalAngles({0, 0, -140 + 14 * Wave(t, 6)});
  };
  const auto lookBack = [limbs, &stick](float t) {
    stick.SetActive(false);
    // A jump within the first quarter: 0.6 high at t = 0.125 and down again at 0.25, where the
    // clamp holds it on the ground. Despair doesn't set the position and relies on that.
    limbs.body.SetLocalPosition(kUp * (0.6f * std::sin(Clamp01(t * 4) * kPi)));
    // Turns away until t = 0.2, holds at -165 degrees and turns back from 0.75 on. At t = 0.1 the
    // factor is 0.5, which gives -82.5. It ends at 0, where Despair begins.
    limbs.body.SetLocalAngles({0, -165 * Clamp01(std::min(t * 5, (1 - t) * 4)), 0});
    limbs.leftArm.SetLocalAngles({0, 0, -110});
    limbs.rightArm.SetLocalAngles({0, 0, 110});
  };
  const auto despair = [limbs](float t) {
    limbs.body.SetLocalAngles({0, 14 * Wave(t), 2 * Wave(t, 8)});
    limbs.leftArm.SetLocalAngles({-160 + 8 * Wave(t, 4), 0, -8});
    limbs.rightArm.SetLocalAngles({-160 - 8 * Wave(t, 4), 0, 8});
  };
  animator.AddState(
      "Selfie",
      {.seconds = 3, .loop = false, .pose = pose, .events = {{kShutterSeconds, std::move(takePicture)}}});
  // The grin gives way to the fright while the figure is turned round. No state changes it back,
  // so Despair keeps the new face.
  animator.AddState("LookBack", {.seconds = 1.8f,
                                 .loop = false,
                                 .pose = lookBack,
                                 .events = {{0.5f, [&face] { face.mesh = Fright(); }}},
                                 .next = "Despair"});
  animator.AddState("Despair", {.seconds = 1.6f, .pose = despair});
  animator.AddTransition("Selfie", "LookBack", "Selfie", true).SetBool("IsWalk", true);
  return animator;
}

Animator& AddOnlooker(Object& object, int number) {
  constexpr Color kShirts[] = {kCoral, kMint, kLilac, kGold, kSky};
  constexpr Color kSkins[] = {Rgb(0xFFCFA3), Rgb(0xB97A50), Rgb(0xE8B083)};
  constexpr Color kHairs[] = {Rgb(0x6B4226), Rgb(0x3A2C2A), Rgb(0xE9B84C), Rgb(0xC2542D)};
  // The lists have 3, 4 and 5 entries, so a combination comes back only after 60 onlookers. Number
  // 7 gets skin 1, hair 3 and shirt 2. Long hair follows the same rule as the first skin, so those
  // two go together.
  Animator& animator = AddPerson(object, MakePerson({.skin = kSkins[number % std::size(kSkins)],
                                                     .hair = kHairs[number % std::size(kHairs)],
                                                     .shirt = kShirts[number % std::size(kShirts)],
                                                     .longHair = number % 3 == 0}));
  // A slightly different speed for each, 0.8 for number 0 and 1.08 for number 4, keeps the crowd
  // from cheering in step.
  animator.speed = 0.8f + 0.07f * static_cast<float>(number);
  animator.SetBool("IsCheer", true);
  return animator;
}

Animator& AddRudira(Object& object) {
  Animator& animator = AddPerson(
      object,
      MakePerson({.skin = Rgb(0xE0A574), .hair = kPaintWhite, .shirt = kRobeTrim, .trousers = kPaintWhite}));
  const Limbs limbs(object);
  limbs.body.AddChild("robes").Add<Model>(Robes());

  const auto talk = [limbs](float t) {
    limbs.body.SetLocalAngles({-5 + 2 * Wave(t, 4), 9 * Wave(t), 0});
    limbs.leftArm.SetLocalAngles({-65 + 22 * Wave(t, 2), -45 + 15 * Wave(t), 0});
    limbs.rightArm.SetLocalAngles({-70 - 28 * Wave(t, 3), 45 + 15 * Wave(t), 0});
  };
  const auto clap = [limbs](float t) {
    // Swings between -6 and 42 degrees, twice in each cycle. The arms take it with opposite signs,
    // so they move as mirror images.
    const float inward = 18 + 24 * Wave(t, 2);
    limbs.body.SetLocalPosition(kUp * (0.07f * std::sin(t * kPi))).SetLocalAngles({-6, 0, 0});
    limbs.leftArm.SetLocalAngles({-85, inward, 0});
    limbs.rightArm.SetLocalAngles({-85, -inward, 0});
  };
  animator.AddState("Talking", {.seconds = 4, .pose = talk})
      .AddState("Clapping", {.seconds = 0.7f, .pose = clap});
  // The flag is set at once, so the figure goes from Idle to Talking without waiting for the
  // caller.
  animator.AddTransition("Idle", "Talking", "IsTalking", true).SetBool("IsTalking", true);
  return animator;
}

}  // namespace pelvaro
