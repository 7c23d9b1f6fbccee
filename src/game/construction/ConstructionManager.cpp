/*
 * Runs the construction order of the city: which part gets the next load, which building models
 * are loaded and what is saved. OnCreate reads the saved progress, and OnEnable rebuilds the
 * finished parts, starts loading models and restores the stones of the part in progress once a
 * model is ready. From then on AssignTargetToLoaders gives out part indices, BuildablePart reports
 * completion through UpdateCount, and a finished building model calls LoadNextBuilding.
 * buildableIndex moves past a road when a further truck asks for work, but past a building when
 * that is completed.
 */
#include "game/construction/ConstructionManager.h"

#include <algorithm>
#include <climits>

#include "engine/storage/Store.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/construction/Buildable.h"
#include "game/construction/BuildablePart.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/screens/GamePlayGui.h"
#include "game/sdk/device/LoadingAnimation.h"
#include "game/staff/ProjectManagers.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/MachineManagers.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kMaxBuildingsOfOldWorld = 27;
constexpr int kTrucksPerRoad = 2;
/// A part that is long finished, so a load sent there is never unloaded.
constexpr int kNoTarget = 1;
constexpr int kPartsBeforeManagers = 7;
constexpr int kPartsPerReport = 10;
constexpr double kSecondLoadDelay = 5;

/// Indices into the camera's tables of limits.
struct CameraLimits {
  int lastBuildingCounter;
  int left;
  int bottom;
};

// Rows must stay in ascending order because the first match wins, and the INT_MAX row makes sure
// there is one. A buildingCounter of 8 picks the row ending at 9, with limits 2 and 1.
constexpr CameraLimits kCameraLimits[] = {{4, 0, 0},  {7, 1, 1},  {9, 2, 1},      {11, 2, 2},
                                          {12, 3, 2}, {14, 3, 3}, {16, 4, 3},     {19, 4, 4},
                                          {25, 4, 5}, {26, 5, 5}, {INT_MAX, 6, 6}};

}  // namespace

void ConstructionManager::OnCreate() {
  if (!ClaimInstance()) return;
  if (!isNewWorld) maxBuildings = kMaxBuildingsOfOldWorld;
  if (IsFirstTimeStart.Get() == 0) BeginNewCity();
  totalChunksBuilt = buildableIndex = std::clamp(TotalChunksBuilt.Get(), 0, PartCount());
  _stonesToRestore = TotalChunksAdded.Get();
}

// The restore waits until here because it needs the world's materials, whatever the order of creation.
void ConstructionManager::OnEnable() {
  // The restore is done once, however often the component is enabled.
  if (_buildingsSpawnAtStart > 0) return;
  // Comes before loading, because it raises buildingCounter, from which LoadBuilding picks the
  // address.
  RestoreFinishedParts();
  ActiveCurrentBuilding();
  StartRoutine(RestoreStones(buildableIndex));
}

void ConstructionManager::OnDisable() {
  _handles.clear();
  SavingComponent::OnDisable();
  StopRoutines();
}

void ConstructionManager::BeginNewCity() {
  TotalChunksBuilt.Set(0);
  TotalChunksAdded.Set(0);
  IsFirstTimeStart.Set(1);
}

void ConstructionManager::RestoreFinishedParts() {
  for (int index = 0; index < totalChunksBuilt; ++index) {
    buildableParts[index]->UpdateOnStart();
    if (IsBuilding(index)) ++buildingCounter;
  }
}

Routine ConstructionManager::RestoreStones(int partIndex) {
  // Without a loaded model GetTarget returns no stone for a building part.
  co_await Until([this] { return isBuildingSpawn; });
  if (HasPart(partIndex)) {
    // Capped because one request more than the part has stones would complete it.
    const int stones = std::min(*_stonesToRestore, buildableParts[partIndex]->chunksRequiredToBuild);
    for (int stone = 0; stone < stones; ++stone) GetTargetObject(partIndex).Show();
  }
  _stonesToRestore.reset();
}

/// Roads may finish out of turn. One that a finished building has overtaken counts as finished too, so that
/// no building is ever lost.
int ConstructionManager::CountPartsToSave() const {
  // Suppose parts 0, 2 and 3 are finished and only 2 is a building. The backward scan stops at 3,
  // leaving road 1 counted, and the forward scan takes in part 3, giving 4.
  int finished = totalChunksBuilt > 0 ? PartCount() : 0;
  while (finished > 0 && !(IsBuilding(finished - 1) && buildableParts[finished - 1]->isCompleted)) --finished;
  while (HasPart(finished) && buildableParts[finished]->isCompleted) ++finished;
  return finished;
}

void ConstructionManager::SaveData() {
  // Until the stones are restored the part's counter is too low, so writing it would lose saved
  // stones.
  if (!_stonesToRestore) {
    const int finished = CountPartsToSave();
    TotalChunksBuilt.Set(finished);
    TotalChunksAdded.Set(HasPart(finished) ? buildableParts[finished]->counter : 0);
  }
  Store::Current().Flush();
}

Ref<PathScript> ConstructionManager::TakePath(std::vector<pelvaro::Paths>& ways) {
  if (buildableIndex >= std::ssize(ways)) return nullptr;
  pelvaro::Paths& way = ways[buildableIndex];
  return IsBuilding(buildableIndex) ? way.GetBuildingPath() : way.GetRoadPath();
}

int ConstructionManager::AssignTargetToLoaders() {
  if (!HasPartsLeft()) return kNoTarget;
  BuildablePart& part = *buildableParts[buildableIndex];
  // The third request for a road moves on to the next part; a building has no such limit and is
  // left behind in UpdateCount.
  if (!part.isBuilding && part.assignWorkers >= kTrucksPerRoad) return ++buildableIndex;
  ++part.assignWorkers;
  return buildableIndex;
}

bool ConstructionManager::IsBuilding(int index) const {
  return HasPart(index) && buildableParts[index]->isBuilding;
}

Stone ConstructionManager::GetTargetObject(int index) {
  return HasPart(index) ? buildableParts[index]->GetTarget() : Stone();
}

int ConstructionManager::CountFinishedBuildings() const {
  return static_cast<int>(std::ranges::count_if(
      buildableParts, [](const Ref<BuildablePart>& part) { return part->isBuilding && part->isCompleted; }));
}

void ConstructionManager::UpdateCount(bool isBuilding) {
  ++totalChunksBuilt;
  // Every building advances the index, but a save follows only when the old index was odd: 5
  // becomes 6 and saves, 4 becomes 5 and does not.
  if (isBuilding && buildableIndex++ % 2 == 1) {
    SaveData();
    GameManager::Instance()->SaveData();
  }
  if (!HasPartsLeft()) {
    GamePlayGui::Instance()->ShowPrestige();
    MachineManagers::Instance()->HideAllLoaders();
  }
  if (buildableIndex % kPartsPerReport == 0) {
    AnalyticEvents::Log_BuildChunk_Complete_Event(std::to_string(buildableIndex));
  }
  // More than 7 means the eighth part at the earliest, and the switch set below keeps the tutorial
  // from being shown again.
  if (const auto& staff = ProjectManagers::Instance();
      staff && Preferences::Instance().is_constructionManager_active == 1 &&
      totalChunksBuilt > kPartsBeforeManagers && !IsCmTutorialStartedFromCm.IsOn()) {
    staff->ShowManagerTutorial(0);
    IsCmTutorialStartedFromCm.Set(1);
  }
}

void ConstructionManager::SetLeftCameraBoundary() {
  const auto* limits = std::ranges::find_if(
      kCameraLimits, [this](const CameraLimits& row) { return buildingCounter <= row.lastBuildingCounter; });
  LayerManager::Instance()->cameraController->SetCameraLeftBoundary(limits->left, limits->bottom);
}

void ConstructionManager::ActiveCurrentBuilding() {
  if (HasModelsToLoad()) {
    StartRoutine(LoadBuilding());
  } else if (_loadsUnderWay == 0) {
    // A load still under way marks the city ready once its model stands.
    MarkBuildingsReady();
  }
  // The first pass schedules a second one five seconds later, which can bring in a spare model;
  // the second schedules nothing.
  if (++_buildingsSpawnAtStart == 1) After(kSecondLoadDelay, [this] { ActiveCurrentBuilding(); });
}

void ConstructionManager::LoadNextBuilding() {
  if (!_handles.empty()) _handles.pop_front();
  if (!_nextBuildings.empty()) _nextBuildings.pop_front();
  if (HasModelsToLoad()) {
    StartRoutine(LoadBuilding());
  } else if (Preferences::Instance().use_new_buildings == 0) {
    GamePlayGui::Instance()->ShowPrestige();
  }
}

Routine ConstructionManager::LoadBuilding() {
  // Loads still running are added so that two at once fetch different buildings: with
  // buildingCounter at 5, the first reads entry 4 and the second entry 5.
  const std::string address = BuildingAddress(addressableIndex.at(buildingCounter + _loadsUnderWay - 1));
  const AssetHandle handle = Assets::Load(address);
  ++_loadsUnderWay;
  co_await Until([&] { return handle.IsDone(); });
  --_loadsUnderWay;

  const Template* build = handle.Result<Template>();
  if (!build) co_return;
  // Created hidden; BuildablePart places and shows it when its turn comes.
  const Object& model =
      Owner().Instantiate(address, [&](Object& object) { (*build)(object.SetActive(false)); });
  _handles.push_back(handle);
  _nextBuildings.push_back(model.Get<Buildable>());
  ++buildingCounter;
  MarkBuildingsReady();
}

void ConstructionManager::MarkBuildingsReady() {
  isBuildingSpawn = true;
  if (LoadingAnimation::Instance()) LoadingAnimation::Instance()->DisableMe();
}

Ref<Buildable> ConstructionManager::GetNextBuildings() const {
  // A finished model remains queued during its sweep and pause, so the next part takes the one
  // behind it.
  const auto next =
      std::ranges::find_if(_nextBuildings, [](const Ref<Buildable>& model) { return !model->IsFinished(); });
  return next == _nextBuildings.end() ? nullptr : *next;
}

}  // namespace pelvaro
