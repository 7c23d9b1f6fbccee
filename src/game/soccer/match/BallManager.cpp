/*
 * Steers the ball's body each frame and turns its contacts into match events. OnFrame sets the
 * damping and looks for near shots, OnLateFrame keeps the ball on the table, and the collider's
 * events start the spin or the goal routine of GlobalGameManager. Only the look is spun or hidden;
 * the object itself keeps its body and stays active.
 */
#include "game/soccer/match/BallManager.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/soccer/FormationManager.h"
#include "game/soccer/match/GlobalGameManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kSlowSpeed = 0.5f;
constexpr float kSlowDamping = 2;
constexpr float kRollingDamping = 0.9f;

constexpr float kNearGate = 8;
constexpr double kSecondsBetweenNearShots = 5;

constexpr float kSpinDegreesPerFrame = 15;
constexpr float kSpinFadeRate = 0.4f;

/// Outside this the ball is nudged back, except in front of a goal.
const Rect kFreePlay{{-15.3f, -9.8f}, {15.3f, 7.8f}};
constexpr float kMouthBottom = -4.7f;
constexpr float kMouthTop = 2.7f;

// A ball at (16, 5) is pushed back along x, but one at (16, 0) is level with the goal mouth and
// may roll on into it.
Vec3 BorderPush(Vec3 position) {
  Vec3 push{0};
  if (position.y < kFreePlay.min.y) push.y = 1;
  if (position.y > kFreePlay.max.y) push.y = -1;
  if (position.y > kMouthTop || position.y < kMouthBottom) {
    if (position.x < kFreePlay.min.x) push.x = 1;
    if (position.x > kFreePlay.max.x) push.x = -1;
  }
  return push;
}

}  // namespace

void BallManager::HideAt(Vec3 spot) {
  look->SetActive(false);
  _body->Stop();
  Owner().SetLocalPosition(spot);
}

void BallManager::OnCreate() {
  _body = Owner().Get<Rigidbody>();
  auto& collider = Owner().Get<Collider>();
  collider.collided.Subscribe(*this, [this](const Collision& collision) { Touch(collision.other); });
  collider.triggerEntered.Subscribe(*this, &BallManager::Enter);
}

void BallManager::OnFrame() {
  // Below the slow speed the damping rises, so that the ball comes to rest instead of creeping on.
  _body->linearDamping = glm::length(_body->Velocity()) < kSlowSpeed ? kSlowDamping : kRollingDamping;
  if (_canCheck && !MatchState::Current().goalHappened) CheckShootToGate();
}

void BallManager::OnLateFrame() {
  const Vec3 position{Vec2{Owner().LocalPosition()}, FormationManager::kFixedZ};
  // Puts the depth back in each frame, since a collision could lift the ball off the plane of
  // play.
  Owner().SetLocalPosition(position);
  // Pushes made while time stands still would pile up until it runs again.
  const Vec3 push = BorderPush(position);
  if (push != Vec3{0} && Time::Delta() > 0) _body->AddForce(push);
}

void BallManager::CheckShootToGate() {
  MatchState& match = MatchState::Current();
  const auto isNear = [this](const Object& gate) {
    return glm::distance(Owner().Position(), gate.Position()) <= kNearGate;
  };
  // A near shot counts only for the side whose turn it is, at the other side's gate.
  if (match.playersTurn && isNear(*opponentGate)) {
    Log::Info("[LEFT] Shoot to goal happened!");
    ++match.player.shootToGate;
  } else if (match.opponentsTurn && isNear(*playerGate)) {
    Log::Info("[RIGHT] Shoot to goal happened!");
    ++match.opponent.shootToGate;
  } else {
    return;
  }
  // A ball that stays near the gate would otherwise count again in every frame.
  _canCheck = false;
  After(kSecondsBetweenNearShots, [this] { _canCheck = true; });
}

void BallManager::Touch(const Object& other) {
  using namespace soccer_tags;
  const bool isUnit = other.Tag() == kPlayer || other.Tag() == kPlayer2 || other.Tag() == kOpponent;
  // A hit during a spin does not restart it, so there is never more than one turning the look.
  if (isUnit && !_spin.IsRunning()) _spin = StartRoutine(Spin());
}

void BallManager::Enter(const Object& trigger) {
  if (trigger.Tag() == soccer_tags::kOpponentGoalTrigger)
    StartRoutine(gameController->ManagePostGoal(Side::First));
  if (trigger.Tag() == soccer_tags::kPlayerGoalTrigger)
    StartRoutine(gameController->ManagePostGoal(Side::Second));
}

Routine BallManager::Spin() {
  // The spin fades over 1 / 0.4 = 2.5 seconds, and a goal cuts it short.
  for (float t = 0; t < 1 && !MatchState::Current().goalHappened;) {
    t += Time::Delta() * kSpinFadeRate;
    // The angle is per frame and not scaled by time, so it has to be set to 0 while the game is
    // paused. Halfway through it is 7.5 degrees.
    const float turn = Time::Delta() > 0 ? kSpinDegreesPerFrame * Clamp01(1 - t) : 0;
    // Normalised because rounding errors would add up over many small turns and distort the look.
    look->SetLocalRotation(glm::normalize(look->LocalRotation() * FromAngles({turn / 3, turn, turn / 3})));
    co_await NextFrame();
  }
}

}  // namespace pelvaro
