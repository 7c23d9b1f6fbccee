/*
 * Raises events for the stones of a model and runs its ending. Build sweeps the marker; a road
 * model then hides, while a building waits 1.2 seconds, has ConstructionManager load the next
 * model, reports completion and is destroyed.
 */
#include "game/construction/Buildable.h"

#include <string>

#include "engine/scene/Slot.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/construction/ConstructionManager.h"
#include "platform/services/CrashLog.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kSweepSeconds = 1;
constexpr double kLingerSeconds = 1.2;

}  // namespace

void Buildable::OnEnable() {
  if (isBuilding && point) point->SetActive(true);
}

void Buildable::OnDisable() {
  // A hidden road model can then serve again as unfinished.
  _isFinished = false;
  stonesHidden.Raise();
}

void Buildable::ShowStone(int index) {
  if (IsActive()) stoneShown.Raise(index);
}

void Buildable::Build() {
  // Set before the sweep, so GetNextBuildings passes over this model while it is still in the
  // queue.
  _isFinished = true;
  try {
    point->SetLocalPosition(startPoint).SetActive(true);
    point->Tween().LocalPosition(endPoint, kSweepSeconds).Ease(Easing::Linear).Then([this] { EndSweep(); });
  } catch (const std::exception& error) {
    if (auto* crashLog = FindService<CrashLog>()) {
      crashLog->Log(std::string("Exception in Buildable") + error.what());
    }
  }
}

void Buildable::EndSweep() {
  point->SetActive(false);
  if (isBuilding) {
    StartRoutine(MakeWayForNextBuilding());
  } else {
    SetActive(false);
  }
}

Routine Buildable::MakeWayForNextBuilding() {
  co_await Seconds(kLingerSeconds);
  ConstructionManager& construction = *ConstructionManager::Instance();
  // Called before the destruction below, because it takes the front model out of the queue.
  construction.LoadNextBuilding();
  const std::string number = std::to_string(construction.ReportedBuildingNumber());
  UniversalAnalyticsManager::LogCustomEvent("BuildingComplete:Building_" + number, "", "",
                                            "Building Complete " + number);
  Owner().Destroy();
}

}  // namespace pelvaro
