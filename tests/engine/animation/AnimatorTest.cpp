/*
 * Drives an animator on a small figure with one arm and checks how states change. Parameters,
 * clips that end and direct calls to Play all lead from one state to another. Events are gathered
 * in a string or a counter, so their order and number can be compared exactly.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

class Animating : public EngineTest {
 protected:
  Object& figure = Scenes::Root().AddChild("figure");
  Object& arm = figure.AddChild("arm", {1, 0, 0});
  Animator& animator = figure.Add<Animator>();
};

TEST_F(Animating, AParameterSwitchesStatesAndJointsGlideBackToRest) {
  animator.AddJoint(arm)
      .AddState("Idle", {})
      .AddState("Walk", {.pose =
                             [&](float progress) {
                               arm.SetLocalPosition({1, progress, 0});
                             }})
      .AddTransition("Idle", "Walk", "IsWalk", true)
      .AddTransition("Walk", "Idle", "IsWalk", false);
  animator.SetBool("IsWalk", true);
  // The walk lasts one second by default, so after 1.5 seconds it is half way through its second
  // round and the pose sets y to 0.5.
  Wait(1.5);
  EXPECT_EQ(animator.State(), "Walk");
  EXPECT_NEAR(arm.LocalPosition().y, 0.5f, 0.01f);

  animator.SetBool("IsWalk", false);
  Frames(4);
  // Idle has no pose, so the joint eases back over several frames. It must still be on its way
  // here, and exactly at rest 0.2 seconds later.
  EXPECT_NEAR(arm.LocalPosition().y, 0.3f, 0.1f);
  Wait(0.2);
  EXPECT_EQ(arm.LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(Animating, EveryEventComesOnceARoundEvenInLongFrames) {
  std::string heard;
  const auto say = [&](char letter) { return [&heard, letter] { heard += letter; }; };
  animator.AddState("Step",
                    {.seconds = 0.1f, .events = {{0.05f, say('b')}, {0, say('a')}, {0.1f, say('c')}}});
  // Events are listed out of order but come by time. The first frame covers two and a half rounds
  // and gives "abcabcab"; the second passes 0.3 and adds "ca".
  app->Frame(0.26);
  app->Frame(0.06);
  EXPECT_EQ(heard, "abcabcabca");
}

TEST_F(Animating, AOneOffClipGivesWayToItsNextUnlessAnEventLeavesIt) {
  int flashes = 0;
  animator.AddState("Idle", {})
      .AddState("Selfie", {.loop = false, .events = {{1, [&] { ++flashes; }}}, .next = "Clapping"})
      .AddState("Clapping", {})
      .AddState("Trip", {.loop = false,
                         .events = {{0.5f, [&] { animator.Play("Idle"); }}, {0.5f, [&] { ++flashes; }}}});
  animator.Play("Selfie");
  Wait(3);
  EXPECT_EQ(animator.State(), "Clapping");
  // Hiding and showing the figure starts the animator again in its first state.
  figure.SetActive(false).SetActive(true);
  EXPECT_EQ(animator.State(), "Idle");

  animator.Play("Trip");
  Wait(3);
  EXPECT_EQ(animator.State(), "Idle");
  // The one flash is the selfie's. In "Trip" the first event leaves the state, so the second, due
  // at the same moment, must not run.
  EXPECT_EQ(flashes, 1);
  EXPECT_THROW(animator.Play("Dance"), std::invalid_argument);
}

}  // namespace
