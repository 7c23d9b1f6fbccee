/*
 * Puts a machine's questions about its load to ConstructionManager and sends off the bricks.
 * Assign comes before Bricks and SendBrick, as both work on the part it stores in targetIndex.
 */
#include "game/world/machines/Delivery.h"

#include "game/construction/BuildableChunks.h"
#include "game/construction/ConstructionManager.h"
#include "game/world/effects/ParticleManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kBricksForRoad = 300;
const Vec3 kAboveSpawnPoint{0, 1, 0};

}  // namespace

bool Delivery::IsAnyPartLeft() {
  // Without a construction manager the answer is false. The other methods use the manager without
  // this test, so a machine asks here first.
  const auto& construction = ConstructionManager::Instance();
  return construction && construction->HasPartsLeft();
}

Ref<PathScript> Delivery::NextWayThere() { return ConstructionManager::Instance()->GetBuildingPath(); }

Ref<PathScript> Delivery::NextWayBack() { return ConstructionManager::Instance()->GetBuildingReversePath(); }

void Delivery::Assign() { targetIndex = ConstructionManager::Instance()->AssignTargetToLoaders(); }

int Delivery::Bricks(int forBuilding) const {
  // A load of 40 stays 40 for a building; for a road it becomes 300, whatever was passed in.
  return ConstructionManager::Instance()->IsBuilding(targetIndex) ? forBuilding : kBricksForRoad;
}

bool Delivery::SendBrick(Vec3 spawnPoint, bool isSuperBooster) const {
  const Stone slot = ConstructionManager::Instance()->GetTargetObject(targetIndex);
  if (!slot) return false;
  BuildableChunks& brick = ParticleManager::Instance()->GetBuildableChunk();
  // The brick sets off one unit above the given point on the y axis.
  brick.StartMoving(slot, spawnPoint + kAboveSpawnPoint, isSuperBooster);
  return true;
}

}  // namespace pelvaro
