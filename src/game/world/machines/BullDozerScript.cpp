/*
 * Drives a bulldozer through a cycle of states, one step for each call of CustomUpdate. It follows
 * the common path to its lane, digs to the end, backs out and asks LayerManager for the next
 * layer, which it begins at once or after crossing the pit. Unloading interrupts this: the state
 * is parked as None while the arm tips, and the callbacks of the tweens bring it back. One
 * follower serves the lane and the common path, so it has to Begin again when the path changes.
 */
#include "game/world/machines/BullDozerScript.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/BladeHandler.h"
#include "game/world/machines/BoostEffects.h"

namespace pelvaro {
namespace {

using namespace engine;
using State = BulldozerMovementState;
using Step = PathFollower::Step;

const Vec3 kArmAtRest{0};
const Vec3 kArmRaised{-15, 0, 0};
const Vec3 kArmTipping{-130, 0, 0};
constexpr float kLowerSeconds = 0.05f;
constexpr float kRaiseSeconds = 0.2f;
constexpr float kTipSeconds = 0.5f;
constexpr float kUntipSeconds = 0.25f;

// How many waypoints before the end of the lane the crumbs begin to fly.
constexpr int kFrontCrumbsFrom = 4;
constexpr int kBackCrumbsFrom = 3;
constexpr float kCrumbSpeed = 1.5f;
constexpr float kHurriedCrumbSpeed = 2;

// When this is false, PrepareDig places no earning points, and a lane pays only on arrival.
bool PaysAlongTheLane() { return Preferences::Instance().new_earning == 1; }

}  // namespace

void BullDozerScript::OnCreate() {
  Digger::OnCreate();
  // A second handler on the blade's collider, beside the one of BladeHandler. It does not look at
  // canTrigger, so these objects are cleared while backing out too.
  bladeHandler->Owner().Get<Collider>().triggerEntered.Subscribe(*this, [](Object& other) {
    if (other.Tag() == "DestroyingObjects") other.SetActive(false);
  });
}

// SetBulldozerPath must have run before this: the layer index decides the side to come in from,
// and PrepareDig uses the path.
void BullDozerScript::OnEnable() {
  const LayerManager& layers = *LayerManager::Instance();
  _readyToGoSecondField = IsInSecondField(currentLayerIndex);
  commonPath = _readyToGoSecondField ? layers.GetStartPathToLeft() : layers.GetStartPathToRight();
  PrepareDig(PaysAlongTheLane());

  // The first bulldozer of a new game stands at its lane already.
  if (std::exchange(GameManager::Instance()->firstTimeStart, false) || !commonPath) {
    // Also the choice when there is no common path to follow.
    StartDig();
  } else {
    _follower.Begin(*commonPath);
    bulldozerMovementState = State::ComeToWork;
  }
}

void BullDozerScript::OnStart() {
  bulldozerPatch->SetActive(false);
  if (keys::IsSecondOfferInForce()) UpdateBulldozer(true);
}

void BullDozerScript::UpdateBulldozer(bool useNewBulldozer) {
  for (const auto& part : newLimitedTimeBulldozerParts) part->SetActive(useNewBulldozer);
  for (const auto& part : oldBulldozerParts) part->SetActive(!useNewBulldozer);
}

void BullDozerScript::CustomUpdate() {
  const GameManager& economy = *GameManager::Instance();
  const float speed = economy.CurrentSpeed();
  switch (bulldozerMovementState) {
    case State::MoveTowardsTarget: DriveForward(speed); break;
    case State::MoveToUnload: Unload(); break;
    case State::BackToPosition:
      if (BackOut(speed)) TakeNextLayer();
      break;
    // Lasts a single tick, between being given a layer and starting on it.
    case State::Rotate: StartDig(); break;
    case State::MoveToOtherEnd:
    case State::ComeToWork: FollowCommonPath(speed); break;
    // The bulldozer stands still in these two, yet its effects below are kept up to date.
    case State::Idle:
    case State::None: break;
  }
  const bool isHurried = ShowBoostEffects(*tapEffect, *boostEffect, economy);
  brickParticle->simulationSpeed = isHurried ? kHurriedCrumbSpeed : kCrumbSpeed;
}

void BullDozerScript::StartDig() {
  _follower.Begin(*path);
  // PoseArm reads the state, so the state has to change first.
  bulldozerMovementState = State::MoveTowardsTarget;
  PoseArm();
  ChangeColour();
}

void BullDozerScript::DriveForward(float speed) {
  const Step step = Dig(speed);
  if (step == Step::PassedWaypoint) {
    if (WaypointsLeft() <= kFrontCrumbsFrom) brickParticle->SetActive(true);
    if (WaypointsLeft() <= kBackCrumbsFrom) brickBackParticle->SetActive(true);
  } else if (step == Step::Arrived) {
    bulldozerMovementState = State::BackToPosition;
    PoseArm();
  }
}

void BullDozerScript::TakeNextLayer() {
  LayerManager::Instance()->UpdateBulldozerPath(*this);
  // The field is compared with the one worked last. Going from the first to the second, true
  // differs from false, so the memory flips and UpdatePath(true) picks the way across.
  if (IsInSecondField(currentLayerIndex) != _readyToGoSecondField) {
    _readyToGoSecondField = !_readyToGoSecondField;
    UpdatePath(_readyToGoSecondField);
  }
  // Uses the request up, so that one call of UpdatePath, from here or from outside, causes one
  // crossing.
  if (std::exchange(_goToOtherSide, false)) {
    _follower.Begin(*commonPath);
    bulldozerMovementState = State::MoveToOtherEnd;
  } else {
    bulldozerMovementState = State::Rotate;
  }
  // StartDig does not prepare the lane itself, so this has to be done here for the new path,
  // before the crossing or the dig begins.
  PrepareDig(PaysAlongTheLane());
}

void BullDozerScript::UpdatePath(bool value) {
  const LayerManager& layers = *LayerManager::Instance();
  _goToOtherSide = true;
  commonPath = value ? layers.GetPathToOtherEnd() : layers.GetPathToFirstEnd();
}

void BullDozerScript::FollowCommonPath(float speed) {
  if (_follower.Advance(*commonPath, speed) == Step::Arrived) StartDig();
}

void BullDozerScript::Unload() {
  // Already tipping. A second pass would store None as the last state, and Resume would then leave
  // the bulldozer standing for good.
  if (bulldozerMovementState == State::None) return;
  ShowCrumbs(false);
  _lastState = std::exchange(bulldozerMovementState, State::None);
  bulldozerHandle->Tween().LocalRotation(kArmTipping, kTipSeconds).Then([this] { DropLoad(); });
}

void BullDozerScript::DropLoad() {
  // The count and the heap go together: the blade shows the heap again only on reaching 100 from
  // zero.
  bladeHandler->collisionCounter = 0;
  bulldozerPatch->SetActive(false);
  bulldozerHandle->Tween().LocalRotation(kArmAtRest, kUntipSeconds).Then([this] { Resume(); });
}

void BullDozerScript::Resume() {
  bulldozerMovementState = _lastState;
  if (_lastState == State::MoveTowardsTarget && WaypointsLeft() < kBackCrumbsFrom) ShowCrumbs(true);
  // DropLoad has left the arm at rest. If the bulldozer was backing out, this raises it again,
  // which works only once the state has been put back.
  PoseArm();
}

void BullDozerScript::PoseArm() {
  const bool isReversing = bulldozerMovementState == State::BackToPosition;
  bulldozerHandle->Tween().LocalRotation(isReversing ? kArmRaised : kArmAtRest,
                                         isReversing ? kRaiseSeconds : kLowerSeconds);
}

void BullDozerScript::ChangeColour() {
  // This call also changes the mesh of the flying crumbs, so the crumbs and the carried clods
  // match the layer.
  const MeshPtr& earth = TakeEarthOfLayer();
  for (const auto& clod : bullPatchesCarry) clod->mesh = earth;
}

}  // namespace pelvaro
