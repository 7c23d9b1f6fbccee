/*
 * Moves a penalty keeper along its goal line while the other side kicks. `OnFrame` checks the role
 * anew in each frame, then either starts a `Shuttle` for the second side or lets the pointer move
 * the first side's keeper. `_canMove` opens after the start delay and also serves as the lock that
 * keeps two shuttles from overlapping. Both ways of moving end in `StandAt`.
 */
#include "game/soccer/match/GoalKeeperController.h"

#include "engine/input/Input.h"
#include "engine/input/Pressable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/soccer/Glide.h"
#include "game/soccer/match/MouseFollow.h"
#include "game/soccer/match/PenaltyController.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kShuttleReach = 4;
constexpr float kLowestDrag = -7;
constexpr float kHighestDrag = 6;

}  // namespace

void GoalKeeperController::OnStart() {
  if (!MatchState::Current().isPenaltyKick) SetEnabled(false);
  After(startDelay, [this] { _canMove = true; });
}

void GoalKeeperController::OnFrame() {
  // `TeamController` switches the collider off during a walk, so a disabled collider means the
  // unit is not in place yet.
  const bool isWalkingToSpot = !Owner().Get<Collider>().IsEnabled();
  if (!IsGoalkeeper() || isWalkingToSpot || !MatchState::Current().IsBallInPlay()) {
    _isDragged = false;
  } else if (_canMove && SideOfTag(Owner().Tag()) == Side::Second) {
    StartRoutine(Shuttle());
  } else if (_canMove && Time::Scale() > 0) {
    FollowPointer();
  }
}

bool GoalKeeperController::IsGoalkeeper() const { return penalties->Kicker() != SideOfTag(Owner().Tag()); }

Routine GoalKeeperController::Shuttle() {
  _canMove = false;
  const float from = Owner().LocalPosition().y;
  const float reach = std::abs(Random().Range(-kShuttleReach, kShuttleReach));
  // Crosses to the other side of zero: from y -1, a draw of -3 gives a reach of 3 and a target of
  // 3, and the next target is zero or below.
  const float to = from < 0 ? reach : -reach;
  co_await Glide(moveSpeed, [&](float share) {
    // The kicker may change during the glide. Without this check the old keeper would be pulled
    // back to the goal while it walks to its penalty spot.
    if (IsGoalkeeper()) StandAt(Lerp(from, to, share));
  });
  _canMove = true;
}

void GoalKeeperController::FollowPointer() {
  const Pointer* finger = Input::Current().Primary();
  const bool isDown = finger && !finger->takenByUi && finger->phase != Pointer::Phase::Ended;
  if (!_isDragged && isDown && Pressable::At(finger->position) == Owner().Find<Pressable>()) {
    Log::Info("objectHit: {}", Owner().Name());
    _isDragged = true;
  }
  if (!_isDragged) return;
  // Without a finger on the screen the keeper goes back to its resting height of -1.
  if (!isDown) return StandAt(MatchState::kPenaltyKickGKPosition.y);

  StandAt(std::clamp(pointer->TablePoint(finger->position).y, kLowestDrag, kHighestDrag));
  if (finger->delta != Vec2{0}) Log::Info("Drag Player pos: {}", Describe(Owner().LocalPosition()));
}

void GoalKeeperController::StandAt(float y) {
  Owner().Get<Rigidbody>().Stop();
  Owner().SetLocalPosition({MatchState::kPenaltyKickGKPosition.x, y, MatchState::kPenaltyKickGKPosition.z});
}

}  // namespace pelvaro
