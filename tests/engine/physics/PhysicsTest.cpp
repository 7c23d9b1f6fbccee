/*
 * Runs bodies, triggers and rays in a small world and checks them against results worked out by
 * hand. Tests build colliders with the fixture's helpers, set velocities or impulses, let
 * simulated time pass and then read positions or the list of names met. The sweeping blades are
 * moved by hand and find what lies between one position and the next.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweptTrigger.h"
#include "engine/physics/TriggerField.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PhysicsTest : public EngineTest {
 protected:
  static Collider& Solid(std::string name, Shape shape, Vec3 position) {
    return Scenes::Root().AddChild(std::move(name), position).Add<Collider>(shape);
  }

  /// A bouncy ball that slides in the plane z = 0.
  static Rigidbody& Puck(std::string name, Vec3 position) {
    Collider& collider = Solid(std::move(name), Shape::Sphere(0.5f), position);
    // No friction and full bounce, so a puck keeps its speed along the wall's normal.
    collider.surface = {0, 1};
    auto& body = collider.Owner().Add<Rigidbody>();
    body.useGravity = false;
    body.LockToPlane(kForward);
    return body;
  }

  // Trigger entries and collisions go into the same list, so a test sees the order in which they
  // came and any repeats.
  void Record(Collider& collider) {
    collider.triggerEntered.Subscribe(collider, [this](Object& other) { met.push_back(other.Name()); });
    collider.collided.Subscribe(collider, [this](const Collision& hit) { met.push_back(hit.other.Name()); });
  }

  std::vector<std::string> met;
};

TEST_F(PhysicsTest, APropFallsWhenReleasedRestsOnTheGroundAndFollowsNewGravity) {
  Solid("ground", Shape::Box({20, 1, 20}), {0, -0.5f, 0});
  Object& prop = Scenes::Root().AddChild("prop", {0, 5, 0});
  // The box is two high and raised by one, so the prop's origin is at its foot and rests at y = 0.
  Record(prop.Add<Collider>(Shape::Box({1, 2, 1}), Vec3{0, 1, 0}));
  auto& body = prop.Add<Rigidbody>();
  body.SetKinematic(true);
  Wait(1);
  EXPECT_EQ(prop.Position().y, 5);

  body.SetKinematic(false);
  Wait(6);
  EXPECT_NEAR(prop.Position().y, 0, 0.02f);
  // Lying on the ground must not report the contact again and again.
  EXPECT_THAT(met, ElementsAre("ground"));

  // Gravity now pulls up, and the resting body has to wake: 0.5 * 2 * 2 * 2 = 4 units in two
  // seconds.
  Physics::SetGravity({0, 2, 0});
  Wait(2);
  EXPECT_NEAR(prop.Position().y, 4, 0.2f);
}

TEST_F(PhysicsTest, ABodyBouncesOffAThinWallAtEverySpeedWithoutLosingAny) {
  Solid("wall", Shape::Box({0.1f, 50, 50}), {3, 0, 0}).surface = {0, 1};
  auto& puck = Puck("puck", {});
  // At the highest speed a body covers many times the wall's thickness in one frame, so checking
  // end positions alone would let it through.
  for (const float speed : {2.0f, 17.0f, 80.0f, 300.0f}) {
    puck.Owner().SetPosition({});
    // The plane lock has to discard the 9 along z, which is why z must stay exactly 0.
    puck.SetVelocity({speed, 0, 9});
    ASSERT_TRUE(WaitUntil([&] { return puck.Velocity().x < 0; }, 3)) << speed;
    EXPECT_LT(puck.Owner().Position().x, 3);
    EXPECT_NEAR(puck.Velocity().x, -speed, speed * 0.01f);
    EXPECT_EQ(puck.Owner().Position().z, 0);
  }
}

TEST_F(PhysicsTest, AnImpulseWakesABodyThatPassesItOnUnlessItsColliderIsOff) {
  auto& striker = Puck("striker", {});
  auto& ball = Puck("ball", {2, 0, 0});
  striker.mass = ball.mass = 2;
  ball.linearDamping = 2;
  // Time to fall asleep, so that the impulse and the hit have to wake the bodies.
  Wait(5);

  // An impulse of 20 on a mass of 2 gives a speed of 10. Equal masses swap it when they touch at x
  // = 1, where the striker stops. Damping of 2 lets the ball run 10 / 2 = 5 further, from 2 to 7.
  striker.AddImpulse({20, 0, 0});
  Wait(8);
  EXPECT_NEAR(striker.Owner().Position().x, 1, 0.2f);
  EXPECT_NEAR(ball.Owner().Position().x, 7, 0.3f);

  striker.Owner().Get<Collider>().SetEnabled(false);
  striker.AddImpulse({20, 0, 0});
  Wait(1);
  EXPECT_GT(striker.Owner().Position().x, 10);
  EXPECT_NEAR(ball.Owner().Position().x, 7, 0.3f);
}

TEST_F(PhysicsTest, ATriggerHearsOncePerEntryHoweverFastAndNotOfAJumpAcrossIt) {
  auto& line = Solid("line", Shape::Box({0.1f, 9, 9}), {5, 0, 0});
  line.isTrigger = true;
  Record(line);
  auto& puck = Puck("puck", {});
  puck.SetVelocity({200, 0, 0});
  Wait(0.2);
  EXPECT_THAT(met, ElementsAre("puck"));

  // Setting the position back crosses the line without a sweep, so it must not count. At speed 1
  // the puck then reaches the line after about five seconds, for the second entry.
  puck.Owner().SetPosition({});
  puck.SetVelocity({1, 0, 0});
  Wait(1);
  EXPECT_EQ(met.size(), 1u);
  Wait(7);
  EXPECT_EQ(met.size(), 2u);
}

TEST_F(PhysicsTest, BodiesMayBeDestroyedByTheirOwnCollision) {
  Solid("wall", Shape::Box({1, 9, 9}), {3, 0, 0});
  for (int round = 0; round < 2; ++round) {
    Ref<Rigidbody> puck = Puck("puck", {});
    // The body is destroyed inside its own callback. The second round shows that the world still
    // works afterwards.
    puck->Owner().Get<Collider>().collided.Subscribe(*puck, [&](auto&) { puck->Owner().Destroy(); });
    puck->SetVelocity({10, 0, 0});
    Wait(1);
    EXPECT_FALSE(puck);
  }
}

TEST_F(PhysicsTest, ABladeTakesExactlyItsOwnLaneAtAnySpeed) {
  Object& lanes = Scenes::Root().AddChild("lanes");
  auto& field = lanes.Add<TriggerField>();
  for (int x = 0; x < 40; ++x) {
    for (int z = -1; z <= 1; ++z)
      field.Add(lanes.AddChild(z == 0 ? "own" : "other", Vec3(x, 0, z * 2)), Vec3{0.9f});
  }
  // The turn lays the rows along world z, at x = 98, 100 and 102. It comes after the volumes are
  // added, so the field must follow its object.
  lanes.SetPosition({100, 0, 0}).SetAngles({0, -90, 0});
  Object& blade = Scenes::Root().AddChild("blade");
  auto& trigger = blade.Add<SweptTrigger>(Vec3{2, 1, 0.2f});
  Record(trigger);

  for (const float stride : {0.1f, 7.0f, 60.0f}) {
    met.clear();
    // Without this, the jump back to the start would be swept as a move and meet the lane again.
    trigger.Restart();
    for (float z = -5; z < 120; z += stride) {
      blade.SetPosition({100, 0, z});
      Wait(0.04);
    }
    // The longest stride visits just z = -5, 55 and 115, so the 40 volumes between must come from
    // the sweep, each once and in any stride alike.
    EXPECT_EQ(met, std::vector<std::string>(40, "own")) << stride;
  }
}

TEST_F(PhysicsTest, ABladeMeetsTaggedCollidersAndSkipsHiddenVolumes) {
  Solid("ground", Shape::Box({99, 1, 99}), {});
  auto& patch = Solid("patch", Shape::Cylinder(1, 1), {10, 0, 0});
  patch.Owner().SetTag("patch");
  Record(patch);
  Object& lane = Scenes::Root().AddChild("lane");
  lane.Add<TriggerField>().Add(lane.AddChild("hidden", {5, 0, 0}).SetActive(false));
  Object& blade = Scenes::Root().AddChild("blade");
  Record(blade.Add<SweptTrigger>(Vec3{1}));
  // Gives the blade a starting position, so the jump to x = 20 is swept across both the patch and
  // the hidden volume.
  Wait(0.1);
  blade.SetPosition({20, 0, 0});
  Wait(0.1);
  // The blade hears of the patch first, then the patch of the blade. The untagged ground is not
  // reported, though the blade starts inside it.
  EXPECT_THAT(met, ElementsAre("patch", "blade"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderWithinItsMaskAndRange) {
  Solid("ground", Shape::Box({900, 1, 900}), {0, -0.5f, 0}).Owner().SetLayer(3);
  // Scaling doubles the radius to 2, so the top of the ball is at y = 6.
  Solid("ball", Shape::Sphere(1), {0, 4, 0}).Owner().SetLocalScale(2);
  // The direction is not of unit length, yet distances must still come out in world units.
  const Ray down{{0, 300, 0}, {0, -5, 0}};

  const auto ball = Physics::Raycast(down);
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->collider->Owner().Name(), "ball");
  EXPECT_NEAR(ball->point.y, 6, 0.02f);
  EXPECT_NEAR(Physics::Raycast(down, 600, Physics::MaskOf(3)).value().distance, 300, 0.001f);
  // This ray is about 2.69 from the ball's axis, outside its radius of 2 but inside its bounding
  // box, so it must reach the ground.
  EXPECT_NEAR(Physics::Raycast({{1.9f, 9, 1.9f}, -kUp}).value().point.y, 0, 0.001f);
  // The nearest hit is 294 away, just out of range.
  EXPECT_FALSE(Physics::Raycast(down, 290));
}

}  // namespace
