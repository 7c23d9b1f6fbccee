#include "game/world/roadworks/DiggingMachineManager.h"

namespace pelvaro {

using namespace engine;

namespace {

using enum DiggingMovementState;

const Vec3 kUnloadAngles{0, 180, 0};
const Vec3 kTippedAngles{-40, 0, 0};
const Vec3 kLoadSlide{0, 0, -1.3f};
constexpr float kTipSeconds = 1;
constexpr float kSlideSeconds = 2;

}  // namespace

void DiggingMachineManager::AssignRoadPath() {
  _path = manageRoad->CurrentPath();
  diggingState = _path ? MoveToTarget : None;
  if (_path) _follower.Begin(*_path);
}

void DiggingMachineManager::OnPhysicsStep() {
  switch (diggingState) {
    case MoveToTarget:
      if (_follower.Advance(*_path, currentSpeed) == PathFollower::Step::Arrived) RevealRoad();
      break;
    case MoveToUnload: return Tip();
    case AfterUnload: return LowerBack();
    case MoveTowardsBack:
      if (!_follower.StepTowards(_path->At(_follower.index), currentSpeed)) break;
      truckChunks->SetActive(true);
      return AssignRoadPath();
    case None: break;
  }
}

void DiggingMachineManager::RevealRoad() {
  diggingState = MoveToUnload;
  manageRoad->AssignRoadPosition();
  manageRoad->ActiveMainRoad();
  ++manageRoad->currentRoadIndex;
}

void DiggingMachineManager::Tip() {
  diggingState = None;
  Owner().SetAngles(kUnloadAngles);
  truckChunks->Tween().LocalPosition(kLoadSlide, kSlideSeconds).Ease(Easing::Linear);
  machineBack->Tween().LocalRotation(kTippedAngles, kTipSeconds).Then([this] { DropLoad(); });
}

void DiggingMachineManager::DropLoad() {
  truckChunks->SetActive(false);
  if (_currentRoadChunkPoint < roadChunksPoints.size()) {
    roadChunks->SetPosition(roadChunksPoints[_currentRoadChunkPoint]).SetActive(true);
  }
  ++_currentRoadChunkPoint;
  diggingState = AfterUnload;
}

void DiggingMachineManager::LowerBack() {
  diggingState = None;
  machineBack->Tween().LocalRotation({0, 0, 0}, kTipSeconds).Then([this] {
    truckChunks->Tween().KillAll();
    truckChunks->SetLocalPosition({0, 0, 0});
    diggingState = MoveTowardsBack;
  });
}

}  // namespace pelvaro
