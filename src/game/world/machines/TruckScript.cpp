#include "game/world/machines/TruckScript.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "game/core/Preferences.h"
#include "game/world/effects/ParticleManager.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/BoostEffects.h"
#include "game/world/machines/BullDozerScript.h"
#include "game/world/machines/MachineManagers.h"

namespace pelvaro {
namespace {

using namespace engine;
using Step = PathFollower::Step;

constexpr float kLoadingDistance = 4;
constexpr double kLoadingSeconds = 0.4;
constexpr double kSecondsPerBrick = 0.05;
constexpr int kBricksPerPiece = 2;
const Vec3 kTipped{-30, 0, 0};
constexpr float kTipSeconds = 0.5f;
constexpr float kPercent = 100;
/// An unloading truck faces north. Two of them stand side by side across x, or one behind the other along z
/// with a gap between them.
constexpr Vec2 kStandingApart{2.5f, 5.5f};
/// The steps in which a truck looks back along its way for room to stand.
constexpr float kStandStep = 0.5f;
/// A truck keeps this far behind the middle of one ahead that goes its way: its length and a gap. It is less
/// than trucks stand apart, so that one never waits short of its place to unload.
constexpr float kFollowingDistance = 5;
/// Nearer than this across its way, the one ahead is in its way: a truck's width, where the two touch. It
/// is less than the lanes of the pit lie apart, so that trucks in neighbouring lanes pass each other.
constexpr float kWayWidth = 2;
/// Headings with a cosine above this go the same way.
constexpr float kSameWay = 0.7f;
/// A truck gives way for at most this share of its time, reckoned over about this many seconds. Past it, it
/// drives on through whatever is in its way: the gap is for the look, and the city must rise. So a wait lasts
/// some three seconds at most, and a crowded road costs the fleet little time.
constexpr float kGivingWayShare = 0.05f;
constexpr float kGivingWaySeconds = 60;

int WithCapacityBonus(int bricks) {
  const int percentage = GameManager::Instance()->truckCapacityPercentage;
  if (percentage < 1) return bricks;
  return bricks + static_cast<int>(static_cast<float>(bricks) / kPercent * static_cast<float>(percentage));
}

}  // namespace

void TruckScript::OnStart() {
  const LayerManager& layers = *LayerManager::Instance();
  totalBricksFromServer = Preferences::Instance().loader_bricks_amount;
  target = MachineManagers::Instance()->bullDozerList.at(workingIndex % MachineManagers::kMaxBulldozers);
  currentLayerIndex = target->currentLayerIndex;

  const bool otherSide = IsInSecondField(currentLayerIndex);
  targetPath = otherSide ? layers.GetTruckPathToLeft() : layers.GetTruckPathToRight();
  SetOut(TruckState::ComeToWork, *targetPath);
  layers.UpdateTruckPathOnStart(*this, currentLayerIndex, otherSide);
}

void TruckScript::CustomUpdate() {
  if (!IsRunning()) return;
  const GameManager& economy = *GameManager::Instance();
  const float speed = economy.CurrentSpeedForTruck() * speedMultiplier;
  if (!IsHeldUp(speed * Time::Delta())) {
    Guarded([&] { RunState(speed); });
  }
  const Vec3 facing = Owner().Forward();
  const Vec3 level{facing.x, 0, facing.z};
  if (glm::length(level) > 0) _heading = glm::normalize(truckState == TruckState::Reverse ? -level : level);
  ShowBoostEffects(*tapEffect, *boostEffect, economy);
}

/// The path it drives along now, and which way along it: 1 towards its end, -1 back to its start. None while
/// it stands.
const PathScript* TruckScript::Way(int& direction) const {
  direction = 1;
  switch (truckState) {
    case TruckState::ComeToWork:
    case TruckState::MoveToFirstEnd:
    case TruckState::MoveToTarget:
    case TruckState::MoveToOtherEnd: return targetPath.Get();
    case TruckState::GoToBulldozer: return comingPath.Get();
    case TruckState::Reverse: return reversePath.Get();
    case TruckState::MoveUp: direction = -1; return reversePath.Get();
    case TruckState::BackToDefaultPosition: return targetReversePath.Get();
    case TruckState::Idle:
    case TruckState::Loading:
    case TruckState::UnLoading:
    case TruckState::None: return nullptr;
  }
  return nullptr;
}

/// Another truck that goes its way is less than a following distance ahead on its path, or will be after
/// this step: it waits for the nearest such truck. Unless the waits from there lead back to it, and of the
/// trucks in that loop it was hired first, so that waits never lock; or it has given way its share of late,
/// when it drives on until its way is clear rather than stop a step now and then.
bool TruckScript::IsHeldUp(float step) {
  TruckScript* ahead = NearestInWay(kFollowingDistance + step);
  if (!ahead) {
    _pressingOn = false;
  } else if (_givingWay >= kGivingWayShare) {
    _pressingOn = true;
  }
  _heldUpBy = _pressingOn ? nullptr : ahead;
  if (IsFirstInLoop()) _heldUpBy = nullptr;
  const float waiting = _heldUpBy ? 1.0f : 0.0f;
  _givingWay += (waiting - _givingWay) * static_cast<float>(Time::Delta()) / kGivingWaySeconds;
  return _heldUpBy.Get() != nullptr;
}

/// The waits from this truck lead back to it, past none hired before it.
bool TruckScript::IsFirstInLoop() const {
  const std::size_t fleet = MachineManagers::Instance()->loaderTruckList.size();
  const TruckScript* along = _heldUpBy.Get();
  for (std::size_t hop = 0; along && hop < fleet; ++hop) {
    if (along == this) return true;
    if (along->workingIndex < workingIndex || !along->IsActive()) return false;
    along = along->_heldUpBy.Get();
  }
  return false;
}

TruckScript* TruckScript::NearestInWay(float room) const {
  TruckScript* nearest = nullptr;
  const Vec3 at = Owner().Position();
  for (const auto& other : MachineManagers::Instance()->loaderTruckList) {
    if (other.Get() == this || !other->IsActive() ||
        glm::distance(other->Owner().Position(), at) > room + kWayWidth) {
      continue;
    }
    if (const std::optional<float> ahead = AheadInWay(*other, room)) {
      room = *ahead;
      nearest = other.Get();
    }
  }
  return nearest;
}

/// How far ahead along its path `other` stands, when that is less than `room`, `other` heads the same way,
/// and the two would touch side by side. Only what lies in front of it counts: where its path turns back, as
/// for one that leaves its lane by the waypoint it backed past, the trucks behind it are not yet in its way.
std::optional<float> TruckScript::AheadInWay(const TruckScript& other, float room) const {
  int direction = 1;
  const PathScript* path = Way(direction);
  if (!path) return std::nullopt;
  const Vec3 there = other.Owner().Position();
  Vec3 from = Owner().Position();
  std::optional<Vec3> onward;
  float travelled = 0;
  for (int index = _follower.index; travelled < room && index >= 0 && index < path->Count();
       index += direction) {
    Vec3 leg = path->At(index) - from;
    leg.y = 0;
    const float length = glm::length(leg);
    // A waypoint it has all but reached shows no way.
    if (length >= PathFollower::kReach) {
      const Vec3 along = leg / length;
      const bool first = !onward;
      if (first) {
        onward = along;
      } else if (glm::dot(along, *onward) < 0) {
        return std::nullopt;
      }
      Vec3 apart = there - from;
      apart.y = 0;
      const float ahead = glm::dot(apart, along);
      if (first && ahead < 0) return std::nullopt;
      if (ahead >= 0 && ahead <= length && travelled + ahead < room &&
          glm::length(apart - along * ahead) < kWayWidth && glm::dot(other._heading, along) > kSameWay) {
        return travelled + ahead;
      }
    }
    travelled += length;
    from = path->At(index);
  }
  return std::nullopt;
}

void TruckScript::RunState(float speed) {
  switch (truckState) {
    case TruckState::ComeToWork:
      if (Follow(*targetPath, speed)) SetOut(TruckState::GoToBulldozer, *comingPath);
      break;
    case TruckState::GoToBulldozer:
      if (!Follow(*comingPath, speed)) break;
      _follower.index = 0;
      truckState = TruckState::Reverse;
      break;
    case TruckState::Reverse: BackIn(speed); break;
    case TruckState::Loading: StartRoutine(Load()); break;
    case TruckState::MoveUp:
      if (_follower.Retreat(*reversePath, speed) == Step::Arrived) LeaveLane();
      break;
    case TruckState::MoveToFirstEnd:
      if (!Follow(*targetPath, speed)) break;
      _delivery.Assign();
      SetOutForCity();
      break;
    case TruckState::MoveToTarget:
      if (Follow(*targetPath, speed)) {
        truckState = TruckState::UnLoading;
      } else if (targetPath->LeftFrom(Owner().Position(), _follower.index) <= _stopShort) {
        // Back to its place, which the last step may have passed.
        Owner().SetPosition(*_stand);
        truckState = TruckState::UnLoading;
      }
      break;
    case TruckState::UnLoading: StartRoutine(SendBricks()); break;
    case TruckState::BackToDefaultPosition:
      if (Follow(*targetReversePath, speed)) ReturnToPit();
      break;
    case TruckState::MoveToOtherEnd:
      if (!Follow(*targetPath, speed)) break;
      LayerManager::Instance()->UpdateTruckPath(*this, currentLayerIndex, true);
      SetOut(TruckState::GoToBulldozer, *comingPath);
      break;
    case TruckState::Idle:
    case TruckState::None: break;
  }
}

/// True at the end of the path.
bool TruckScript::Follow(const PathScript& path, float speed) {
  return _follower.Advance(path, speed) == Step::Arrived;
}

void TruckScript::SetOut(TruckState state, const PathScript& path, int waypoint) {
  _follower.Begin(path, waypoint);
  truckState = state;
}

void TruckScript::BackIn(float speed) {
  if (glm::distance(Owner().Position(), target->Owner().Position()) < kLoadingDistance) {
    if (_follower.index > 1) --_follower.index;
    target->Unload();
    truckState = TruckState::Loading;
  } else if (_follower.Advance(*reversePath, speed, PathFollower::Gear::Reverse) == Step::Arrived) {
    PatchesActive(true);
    truckState = TruckState::MoveUp;
  }
}

Routine TruckScript::Load() {
  truckState = TruckState::None;
  co_await Seconds(kLoadingSeconds);
  PatchesActive(true);
  truckState = TruckState::MoveUp;
}

void TruckScript::LeaveLane() {
  if (IsInSecondField(currentLayerIndex)) {
    targetPath = LayerManager::Instance()->GetPathToFirstEnd();
    SetOut(TruckState::MoveToFirstEnd, *targetPath);
  } else if (SetOutForCity()) {
    _delivery.Assign();
  }
}

/// With nowhere to go it stops for good, and answers false.
bool TruckScript::SetOutForCity() {
  targetPath = Delivery::NextWayThere();
  targetReversePath = Delivery::NextWayBack();
  if (!targetPath) {
    truckState = TruckState::None;
    return false;
  }
  SetOut(TruckState::MoveToTarget, *targetPath);
  ChooseStand();
  return true;
}

/// The end of the way, or the nearest place before it that no other truck has taken.
void TruckScript::ChooseStand() {
  const float length = targetPath->Length();
  for (_stopShort = 0; _stopShort < length; _stopShort += kStandStep) {
    if (IsFreeToStand(targetPath->BeforeEnd(_stopShort))) break;
  }
  _stand = targetPath->BeforeEnd(_stopShort);
}

bool TruckScript::IsFreeToStand(Vec3 place) const {
  return std::ranges::none_of(MachineManagers::Instance()->loaderTruckList, [&](const auto& other) {
    if (other.Get() == this || !other->IsActive() || !other->_stand) return false;
    const Vec3 apart = glm::abs(*other->_stand - place);
    return apart.x < kStandingApart.x && apart.z < kStandingApart.y;
  });
}

Routine TruckScript::SendBricks() {
  truckState = TruckState::None;
  const engine::Tween tipping = backPart->Tween().LocalRotation(kTipped, kTipSeconds);
  totalLoadedObjects = _delivery.Bricks(WithCapacityBonus(totalBricksFromServer));
  Tween().Rotation(Vec3{0}, PathFollower::kGroundTurnSeconds);

  for (int brick = 0; brick < totalLoadedObjects; ++brick) {
    if (!_delivery.SendBrick(spawnPoint->Position(), false)) break;
    const std::size_t piece = brick / kBricksPerPiece;
    if (piece < meshes.size()) meshes[piece]->visible = false;
    co_await Seconds(kSecondsPerBrick);
  }

  PatchesActive(false);
  _stand.reset();
  for (const auto& piece : meshes) piece->visible = true;
  tipping.Kill();
  backPart->SetLocalRotation(kNoRotation);
  // One that stopped short of its place joins the way back where it comes nearest.
  const int firstWaypoint = _stopShort > 0 ? targetReversePath->NearestTo(Owner().Position()) : 0;
  SetOut(TruckState::BackToDefaultPosition, *targetReversePath, firstWaypoint);
}

void TruckScript::ReturnToPit() {
  const LayerManager& layers = *LayerManager::Instance();
  currentLayerIndex = target->currentLayerIndex;
  if (IsInSecondField(currentLayerIndex)) {
    targetPath = layers.GetPathToOtherEnd();
    SetOut(TruckState::MoveToOtherEnd, *targetPath);
    return;
  }
  layers.UpdateTruckPath(*this, currentLayerIndex, false);
  SetOut(TruckState::GoToBulldozer, *comingPath, 1);
  if (!Delivery::IsAnyPartLeft()) SetActive(false);
}

void TruckScript::PatchesActive(bool value) {
  patch->SetActive(value);
  const MeshPtr& earth = ParticleManager::Instance()->gameData.meshes.at(GroupOf(currentLayerIndex));
  for (Model* clod : patch->FindAllBelow<Model>()) clod->mesh = earth;
}

}  // namespace pelvaro
