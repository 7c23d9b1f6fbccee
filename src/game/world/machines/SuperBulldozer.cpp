/*
 * Runs one machine as two strands that start together in Work: CustomUpdate drives it down the
 * lane and back out, while the routine sends its bricks. Each strand raises its own flag at its
 * end, and the machine vanishes only when both are up. Every spawn first interrupts what is going
 * on, then takes a new path, appears at its first waypoint and plays its entrance, during which
 * the Idle state keeps it from driving.
 */
#include "game/world/machines/SuperBulldozer.h"

#include <cmath>

#include "engine/render/particles/ParticleEmitter.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/core/vibrationManager.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {
namespace {

using namespace engine;
using State = BulldozerMovementState;

constexpr double kBrickSecondsAfterTutorial = 0.04;
constexpr double kFirstBrickDelay = 1.5;
constexpr double kSwitchOffPoll = 0.1;
constexpr double kVanishSeconds = 0.5;

constexpr float kPopSpeed = 2;
constexpr float kPopScale = 1.4f;
constexpr float kPopSeconds = 0.1f;

constexpr float kDropSpeed = 1;
constexpr float kDropHeight = 10;
constexpr float kDropSeconds = 0.15f;
constexpr float kDipDepth = 0.5f;
constexpr float kDipSeconds = 0.2f;
constexpr float kRiseSeconds = 0.25f;
constexpr float kDropVibrationMs = 5;

// How many waypoints before the end of the lane the crumbs begin to fly.
constexpr int kBackCrumbsAt = 3;
constexpr int kFrontCrumbsAt = 2;

// Holds the tween by value, so the condition still has it after the caller's temporary is gone.
Wait EndOf(Tween tween) {
  return Until([tween] { return !tween.IsRunning(); });
}

}  // namespace

void SuperBulldozer::Prepare() {
  // Both flags up mean idle, as after a finished run; Appear lowers them.
  isDigDone = _isUnloadingDone = true;
  if (keys::IsTutorialCompleted.IsOn()) SetValuesAfterTutorial();
}

void SuperBulldozer::SetValuesAfterTutorial() { _delay = kBrickSecondsAfterTutorial; }

void SuperBulldozer::OnPool(int layerIndex) {
  Interrupt();
  // The path must be in place before Appear, which reads its first two waypoints.
  LayerManager::Instance()->UpdateSuperBulldozerPath(*this, layerIndex);
  Appear(Vec3{0});
  StartRoutine(PopIn());
}

void SuperBulldozer::OnPool() {
  Interrupt();
  LayerManager::Instance()->UpdateSuperBulldozerPath(*this);
  Appear({0, kDropHeight, 0});
  StartRoutine(DropIn());
}

/// Hiding it stops its routines, and keeps the blade from sweeping the way to the new lane.
void SuperBulldozer::Interrupt() {
  // Runs before OnPool fetches the next layer, so that it is the old one that gets finished.
  FinishLayer();
  SetActive(false);
  Tween().KillAll();
  ShowCrumbs(false);
  for (const auto& effect : boostEffect) effect->SetActive(false);
  for (const auto& particles : activeParticleSystems) particles->SetActive(false);
}

void SuperBulldozer::Appear(Vec3 offset) {
  bulldozerSpeed = GameManager::Instance()->employeeSpeed;
  isDigDone = _isUnloadingDone = false;
  _bulldozerMovementState = State::Idle;
  _follower.index = 0;
  Owner().SetLocalScale(1).Teleport(path->At(0) + offset).SetRotation(Facing(path->At(1) - path->At(0)));
  SetActive(true);
  TakeEarthOfLayer();
  PrepareDig(Preferences::Instance().new_earning != 0);
  _delivery.Assign();
}

Routine SuperBulldozer::PopIn() {
  _speed = kPopSpeed;
  boostEffect[1]->SetActive(true);
  // Undoes the full size from Appear, so that it grows from nothing to 1.4 and settles at 1.
  Owner().SetLocalScale(0);
  co_await EndOf(Tween().Scale(kPopScale, kPopSeconds).Ease(Easing::Linear));
  co_await EndOf(Tween().Scale(1, kPopSeconds).Ease(Easing::OutBounce));
  PlayDropParticle();
  co_await Work();
}

Routine SuperBulldozer::DropIn() {
  _speed = kDropSpeed;
  boostEffect[0]->SetActive(true);
  co_await EndOf(Tween().Position(path->At(0), kDropSeconds).Ease(Easing::InBounce));
  PlayDropParticle();
  vibrationManager::vibration(kDropVibrationMs, ImpactFeedback::Medium);
  // Only the body dips; the machine itself stays on the first waypoint, where the drive begins.
  co_await EndOf(body->Tween().LocalY(-kDipDepth, kDipSeconds).Ease(Easing::Linear));
  co_await EndOf(body->Tween().LocalY(0, kRiseSeconds).Ease(Easing::OutBounce));
  co_await Work();
}

Routine SuperBulldozer::Work() {
  for (const auto& particles : activeParticleSystems) particles->SetActive(true);
  _bulldozerMovementState = State::MoveTowardsTarget;
  TurnWheels(1);

  co_await Seconds(kFirstBrickDelay);
  dropParticle->SetActive(false);
  totalLoadedObjects = _delivery.Bricks(Preferences::Instance().loader_bricks_amount);
  for (int brick = 0; brick < totalLoadedObjects; ++brick) {
    // A refused brick ends the sending early, and the flag below still goes up, so SwitchOff is
    // not left waiting.
    if (!_delivery.SendBrick(spawnPoint->Position(), true)) break;
    co_await Seconds(_delay);
  }
  _isUnloadingDone = true;
}

void SuperBulldozer::CustomUpdate() {
  if (_bulldozerMovementState == State::MoveTowardsTarget) {
    DriveForward();
  } else if (_bulldozerMovementState == State::BackToPosition) {
    Reverse();
  } else {
    return;
  }
  for (const auto& wheel : wheels) wheel->CustomUpdate();
}

void SuperBulldozer::DriveForward() {
  const PathFollower::Step step = Dig(bulldozerSpeed * _speed);
  if (step == PathFollower::Step::PassedWaypoint) {
    // In a lane of 6 waypoints the back crumbs start when waypoint index 3 comes next, and the
    // front ones at 4.
    if (WaypointsLeft() == kBackCrumbsAt) brickBackParticle->SetActive(true);
    if (WaypointsLeft() == kFrontCrumbsAt) brickParticle->SetActive(true);
  } else if (step == PathFollower::Step::Arrived) {
    _bulldozerMovementState = State::BackToPosition;
    TurnWheels(-1);
  }
}

void SuperBulldozer::Reverse() {
  if (!BackOut(bulldozerSpeed * _speed)) return;
  _bulldozerMovementState = State::Idle;
  isDigDone = true;
  for (const auto& effect : boostEffect) effect->SetActive(false);
  StartRoutine(SwitchOff());
}

// The bricks may take longer than the way back, so this polls both flags; a new spawn hides the
// machine and so ends the polling.
Routine SuperBulldozer::SwitchOff() {
  while (!IsReadyToOff()) co_await Seconds(kSwitchOffPoll);
  PlayDropParticle();
  co_await Seconds(kVanishSeconds);
  SetActive(false);
}

void SuperBulldozer::PlayDropParticle() const {
  dropParticle->SetActive(true);
  dropParticle->Play();
}

void SuperBulldozer::TurnWheels(float direction) const {
  for (const auto& wheel : wheels) {
    // Only the sign changes, so 90 becomes -90 and a repeated call alters nothing.
    wheel->rotateDegreesPerSecond.x = std::copysign(wheel->rotateDegreesPerSecond.x, direction);
  }
}

}  // namespace pelvaro
