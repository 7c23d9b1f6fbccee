/*
 * Turns a pull on a unit into a shot the opposite way. The press notes whether the unit is keeping
 * goal, each drag stores the pull and updates the guide, and the release checks the turn again
 * before it adds the impulse. `_drag` carries the pull between these events, and `MayShoot` guards
 * both ends. A shot closes the turn to further flicks and starts `ManagePostShoot`.
 */
#include "game/soccer/match/PlayerController.h"

#include "engine/input/Pressable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/match/AimGuide.h"
#include "game/soccer/match/GlobalGameManager.h"
#include "game/soccer/match/MouseFollow.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kShortestDrag = 0.75f;
constexpr float kMaxDistance = 3;
constexpr float kPowerPerUnit = 9;
constexpr float kStrongShot = 40;
constexpr float kStrongShotShare = 0.85f;

}  // namespace

void PlayerController::OnCreate() {
  auto& pressable = Owner().Get<Pressable>();
  pressable.pressed.Subscribe(*this, [this](Vec2) {
    // Decided once per press, so the mark lasts until the next press even if the turn changes
    // under the finger.
    _isHeldAsKeeper = MatchState::Current().isPenaltyKick && !MatchState::Current().IsTurnOf(OwnSide());
  });
  pressable.dragged.Subscribe(*this, &PlayerController::Drag);
  pressable.released.Subscribe(*this, [this](Vec2) { Release(); });
  pressable.cancelled.Subscribe(*this, &PlayerController::DropAim);
}

void PlayerController::OnFrame() {
  const MatchState& match = MatchState::Current();
  selectionCircle->SetActive(match.IsTurnOf(OwnSide()) && !match.goalHappened);
}

TeamSettings PlayerController::OwnTeam() const {
  const auto& flag = OwnSide() == Side::First ? soccer_keys::PlayerFlag : soccer_keys::Player2Flag;
  return TeamsManager::GetTeamSettings(flag.Get());
}

bool PlayerController::MayShoot() const {
  const MatchState& match = MatchState::Current();
  return match.canShoot && match.IsTurnOf(OwnSide()) && match.IsBallInPlay() && Time::Scale() > 0 &&
         !_isHeldAsKeeper;
}

void PlayerController::Drag(Vec2 screen) {
  // The right to shoot can end during a pull, for example by a goal or a pause, and the guide must
  // then go.
  if (!MayShoot()) return DropAim();
  _drag = helperBegin->TablePoint(screen) - Owner().LocalPosition();
  const float distance = glm::length(_drag);
  if (distance < kShortestDrag) return aimGuide->Hide();
  aimGuide->Show(Owner().LocalPosition(), _drag, std::min(distance, kMaxDistance), OwnTeam().aim);
}

void PlayerController::Release() {
  // Copied first, because `DropAim` sets the field to zero.
  const Vec3 drag = _drag;
  DropAim();
  if (!MayShoot()) return;
  const float distance = glm::length(drag);
  Log::Info("currentDistance: {}", distance);
  if (distance < kShortestDrag) return;

  // A pull of 4 counts as 3 and gives 27. With a shot factor of 1.5 that is 40.5, which the
  // strong-shot share lowers to about 34.4.
  float power = std::min(distance, kMaxDistance) * kPowerPerUnit * OwnTeam().ShotFactor();
  if (power >= kStrongShot) power *= kStrongShotShare;
  Log::Info("shoot power: {}", power);
  Owner().Get<Rigidbody>().AddImpulse(-Direction(drag) * power);

  MatchState& match = MatchState::Current();
  // Cleared at once, so that no other unit can be flicked in the same turn.
  match.canShoot = false;
  match.Of(OwnSide()).CountFlick(power);
  StartRoutine(gameController->ManagePostShoot(OwnSide()));
}

void PlayerController::DropAim() {
  // Hides the guide only if this unit had a pull stored.
  if (std::exchange(_drag, Vec3{0}) != Vec3{0}) aimGuide->Hide();
}

}  // namespace pelvaro
