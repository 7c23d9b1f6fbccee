/*
 * Turns table positions into taps and drags on the screen, so that tests play as a finger would.
 * AwaitFlick comes before a flick in a match that is played out; PutBallIn and Score skip the play
 * and move the ball itself.
 */
#include "game/soccer/SoccerTest.h"

#include "art/soccer/PitchPlan.h"
#include "engine/render/Camera.h"

using namespace engine;
using namespace pelvaro;

Object& SoccerTest::Named(std::string_view name) { return *Ref<Object>(Scenes::FindByName(name)); }

Vec2 SoccerTest::PixelOf(Vec3 onTable) {
  return Camera::Main()->WorldToScreen(Named("table").ToWorld(onTable));
}

void SoccerTest::Open(std::string_view button, std::string_view scene) {
  Tap(button);
  ASSERT_TRUE(WaitUntil([&] { return Scenes::CurrentName() == scene; }, 3)) << button << " to " << scene;
  Wait(1.2);
}

void SoccerTest::Step(std::string_view button, int times) {
  for (int i = 0; i < times; ++i) {
    Tap(button);
    Wait(0.35);
  }
}

bool SoccerTest::AwaitFlick() {
  const auto mayFlick = [] {
    // Player-1 stands for all units here, as colliders are off while units line up. A wait that
    // runs out gives false too.
    return Match().canShoot && Match().IsBallInPlay() && Named("Player-1").Get<Collider>().IsEnabled();
  };
  return WaitUntil([&] { return mayFlick() || Match().gameIsFinished; }) && !Match().gameIsFinished;
}

void SoccerTest::Flick(Object& unit, Vec2 direction, float pull) {
  const Vec3 from = unit.LocalPosition();
  Drag(PixelOf(from), PixelOf(from - Direction({direction, 0}) * pull), 0.1);
}

void SoccerTest::ShootAtGoal() {
  const Vec3 ball = Ball().Owner().LocalPosition();
  const Vec3 toGoal = Direction(Vec3{Match().playersTurn ? 17 : -17, -1, ball.z} - ball);
  // This is where the disc's centre is when it touches the ball from straight behind.
  const Vec3 contact = ball - toGoal * (pitch_plan::kDiscRadius + pitch_plan::kBallRadius);
  const auto promise = [&](const Object* unit) {
    const Vec3 way = contact - unit->LocalPosition();
    // A unit 5 away and straight in line gets 1 - 0.2 = 0.8, ahead of one 2 away at a cosine of
    // 0.7, which gets 0.62.
    return glm::dot(Direction(way), toGoal) - glm::length(way) / 25;
  };
  const auto units = Scenes::FindAllByTag(Match().playersTurn ? soccer_tags::kPlayer : soccer_tags::kPlayer2);
  Object& best = *std::ranges::max(units, {}, promise);
  Flick(best, contact - best.LocalPosition());
}

void SoccerTest::PutBallIn(Side scorer) {
  const float end = scorer == Side::First ? 1 : -1;
  Ball().Owner().SetLocalPosition({end * 16.2f, 1.8f, -0.5f});
  Ball().SetVelocity({end * 8, 0, 0});
  ASSERT_TRUE(WaitUntil([] { return Match().goalHappened; }, 1));
}

void SoccerTest::Score(Side scorer, int goals) {
  for (int goal = 0; goal < goals; ++goal) {
    PutBallIn(scorer);
    // The goal flag has to clear first, or the next PutBallIn would take the old goal for its own.
    ASSERT_TRUE(WaitUntil([] { return !Match().goalHappened || Match().gameIsFinished; }, 6));
  }
}
