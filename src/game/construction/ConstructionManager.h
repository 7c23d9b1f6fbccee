#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Singleton.h"
#include "engine/storage/Stored.h"
#include "game/construction/Stone.h"
#include "game/core/SavingComponent.h"
#include "game/world/Paths.h"

namespace pelvaro {

class BuildablePart;

/// The order in which the city is built. It tells trucks where to go, loads building models a little ahead of
/// need, and saves the progress. Its parts must come alive before it or with it.
class ConstructionManager : public SavingComponent, public engine::Singleton<ConstructionManager> {
 public:
  /// 0 makes the next game scene begin a new city.
  static constexpr engine::StoredInt IsFirstTimeStart{"IsFirstTimeStartConstructionManager", 0};
  /// The finished parts, and the stones of the first unfinished one.
  static constexpr engine::StoredInt IsCmTutorialStartedFromCm{"IsCmTutorialStartedFromCm", 0};
  static constexpr engine::StoredInt TotalChunksBuilt{"totalChunksBuilt", 0};
  static constexpr engine::StoredInt TotalChunksAdded{"TotalChunksAdded", 0};

  /// Where the `Template` of a building's stones model is found among the assets.
  static std::string BuildingAddress(int assetNumber) { return "Building_" + std::to_string(assetNumber); }

  // To the current part and back; empty when there is none.
  engine::Ref<PathScript> GetBuildingPath() { return TakePath(buildablePath); }
  engine::Ref<PathScript> GetBuildingReversePath() { return TakePath(buildableBackPath); }
  /// The part that one load goes to. A building takes every truck; after two for a road the order moves on.
  int AssignTargetToLoaders();
  bool IsBuilding(int index) const;
  /// The next stone of that part, or none.
  Stone GetTargetObject(int index);

  /// A part is complete.
  void UpdateCount(bool isBuilding);
  void SaveData();
  void SetLeftCameraBoundary();

  void ActiveCurrentBuilding();
  void LoadNextBuilding();
  /// The oldest loaded model that is not finished, or none.
  engine::Ref<Buildable> GetNextBuildings() const;

  bool IsAllBuildingsCompleted() const { return buildingCounter >= maxBuildings; }
  int PartCount() const { return static_cast<int>(buildableParts.size()); }
  bool HasPartsLeft() const { return buildableIndex < PartCount(); }
  int CountFinishedBuildings() const;
  /// The building that analytics events name; the counter runs two models ahead.
  int ReportedBuildingNumber() const { return buildingCounter - 2; }

  std::vector<engine::Ref<BuildablePart>> buildableParts;
  std::vector<pelvaro::Paths> buildablePath;
  std::vector<pelvaro::Paths> buildableBackPath;
  /// The asset number of each building, in building order.
  std::vector<int> addressableIndex;
  bool isNewWorld = false;
  /// One more than there are buildings.
  int maxBuildings = 10;

  /// The part that trucks are sent to.
  int buildableIndex = 0;
  /// Parts completed.
  int totalChunksBuilt = 0;
  /// Building models loaded so far, plus one.
  int buildingCounter = 1;
  /// A building model is ready, or none is needed.
  bool isBuildingSpawn = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { SetLeftCameraBoundary(); }
  void OnDisable() override;
  void OnSaveMoment() override { SaveData(); }

 private:
  bool HasPart(int index) const { return index >= 0 && index < PartCount(); }
  engine::Ref<PathScript> TakePath(std::vector<pelvaro::Paths>& ways);
  void BeginNewCity();
  void RestoreFinishedParts();
  engine::Routine RestoreStones(int partIndex);
  int CountPartsToSave() const;
  bool HasModelsToLoad() const { return buildingCounter + _loadsUnderWay < maxBuildings; }
  engine::Routine LoadBuilding();
  void MarkBuildingsReady();

  std::deque<engine::Ref<Buildable>> _nextBuildings;
  std::deque<engine::AssetHandle> _handles;
  int _loadsUnderWay = 0;
  int _buildingsSpawnAtStart = 0;
  /// The saved stones, until they are back in their part.
  std::optional<int> _stonesToRestore;
};

}  // namespace pelvaro
