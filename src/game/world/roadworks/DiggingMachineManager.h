#pragma once

#include <vector>
#include "game/world/PathFollower.h"
#include "game/world/roadworks/RoadManager.h"

namespace pelvaro {

enum class DiggingMovementState { MoveToTarget, MoveToUnload, AfterUnload, MoveTowardsBack, None };

/// The road-laying machine: drives to each piece of a road in turn and tips a load there. After the last it
/// parks.
class DiggingMachineManager : public engine::Component {
 public:
  engine::Ref<engine::Object> machineBack;
  /// The load, and the heap that it makes on the ground.
  engine::Ref<engine::Object> truckChunks;
  engine::Ref<engine::Object> roadChunks;
  std::vector<engine::Vec3> roadChunksPoints;
  engine::Ref<RoadManager> manageRoad;
  float currentSpeed = 3;
  DiggingMovementState diggingState = DiggingMovementState::None;

 private:
  void OnStart() override { AssignRoadPath(); }
  void OnPhysicsStep() override;

  void AssignRoadPath();
  void RevealRoad();
  void Tip();
  void DropLoad();
  void LowerBack();

  PathFollower _follower{*this};
  engine::Ref<PathScript> _path;
  std::size_t _currentRoadChunkPoint = 0;
};

}  // namespace pelvaro
