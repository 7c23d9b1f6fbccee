/*
 * Checks tweens on a single object: delays, replacement, interruption, loops, completion and
 * sequences. Most tests advance simulated time and compare the object's transform with the value
 * worked out for that moment. A last test samples the easing curves directly.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

class Tweens : public EngineTest {
 protected:
  Object& object = Scenes::Root().AddChild("object");
};

TEST_F(Tweens, WaitOutTheirDelayAndGoOnWhileHidden) {
  int completions = 0;
  object.SetActive(false);
  object.Tween().LocalX(8, 1).Delay(1).Then([&] { ++completions; });
  Wait(1.5);
  // After the delay the tween is half done, and out-quad gives 1 - 0.5 * 0.5 = 0.75, so x is 0.75
  // * 8 = 6.
  EXPECT_NEAR(object.LocalPosition().x, 6, 1e-3);  // Out-quad at half time.
  Wait(1);
  EXPECT_EQ(object.LocalPosition().x, 8);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ANewerOneTakesOverAtNoGrowingCost) {
  object.Tween().LocalRotation({90, 0, 0}, 100).Then([] { ADD_FAILURE(); });
  object.Tween().Scale(3, 5);
  for (int frame = 0; frame < 600; ++frame) {
    object.Tween().LocalRotation({-15, 0, 0}, 0.2f);
    Frames();
    // A new rotation replaces the running one, so at most one rotation and the scale are alive.
    // The replaced tween's callback must not run either.
    ASSERT_LE(Scheduler::JobCount(), 2);
  }
  EXPECT_NEAR(object.LocalAngles().x, -15, 0.1);
  EXPECT_EQ(object.LocalScale().x, 3);
}

TEST_F(Tweens, AnInterruptedPunchLeavesNoTrace) {
  for (int i = 0; i < 5; ++i) {
    object.Tween().PunchScale(Vec3{0.5f}, 0.5f);
    Frames(4);
    EXPECT_GT(object.LocalScale().x, 1.1f);
  }
  Wait(1);
  // A punch that took the swollen scale of the one before as its rest would settle above 1.
  EXPECT_EQ(object.LocalScale(), Vec3{1});
}

TEST_F(Tweens, LoopBackAndForthAndCanBeKilledOrCompleted) {
  const Tween pulse = object.Tween().Scale(2, 1).Ease(Easing::Linear).Loops(Tween::kForever, Loop::Yoyo);
  // Each leg takes a second: up, down, up, then three quarters of the way down, which leaves 2 -
  // 0.75 = 1.25. Kill keeps that value.
  Wait(3.75);
  pulse.Kill();
  Wait(1);
  EXPECT_NEAR(object.LocalScale().x, 1.25, 1e-3);

  bool completed = false;
  object.Tween().LocalY(4, 10).Then([&] { completed = true; }).Complete();
  EXPECT_TRUE(completed);
  EXPECT_EQ(object.LocalPosition().y, 4);
}

TEST_F(Tweens, ASequencePlaysItsStepsInTurn) {
  std::vector<Vec3> seen;
  const auto look = [&] { seen.push_back(object.LocalPosition()); };
  // The joined move runs beside the first step, so the call at one second sees (1, 2, 0). The wait
  // lasts until two seconds, and the last step ends at three.
  object.Tween()
      .Sequence()
      .Append(object.Tween().LocalX(1, 1))
      .Join(object.Tween().LocalY(2, 0.5f))
      .AppendCall(look)
      .AppendWait(1)
      .Append(object.Tween().LocalX(5, 1))
      .Then(look);
  Wait(2);
  EXPECT_NEAR(object.LocalPosition().x, 1, 1e-3);
  Wait(1);
  EXPECT_THAT(seen, testing::ElementsAre(Vec3(1, 2, 0), Vec3(5, 2, 0)));
}

TEST(Easings, HaveNoJumps) {
  // Flash has to remain the last easing, or those after it go untested.
  for (int kind = 0; kind <= static_cast<int>(Easing::Flash); ++kind) {
    for (int i = 0; i < 1000; ++i) {
      const auto at = [&](int step) { return Ease(static_cast<Easing>(kind), step / 1000.0f); };
      ASSERT_NEAR(at(i), at(i + 1), 0.05) << "easing " << kind << " at " << i;
    }
  }
}

}  // namespace
}  // namespace engine
