#pragma once

#include <array>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/storage/Stored.h"
#include "game/core/SavingComponent.h"
#include "game/world/layers/DigAbleLayers.h"

namespace pelvaro {

class BullDozerScript;
class CameraController;
class Digger;
class SuperBulldozer;
class TruckScript;

/// Hands out the layers of the pits in order and counts those that are dug. It moves on to the next area as
/// soon as the last layer of one is handed out, and fills all of them in again after the last.
/// Golden layers are in LayerManagerGolden.cpp.
class LayerManager : public SavingComponent, public engine::Singleton<LayerManager> {
 public:
  /// 0 starts the pit from scratch at the next load.
  static constexpr engine::StoredInt IsFirstTimeStartLayerManager{"IsFirstTimeStartLayerManager", 0};
  static constexpr engine::StoredInt IsManagerTutorialCalledFromLm{"IsManagerTutorialCalledFromLm", 0};

  void UpdateBulldozerPath(BullDozerScript& bulldozer);
  void UpdateSuperBulldozerPath(SuperBulldozer& superBulldozer);
  /// For a layer that `IncrementLayersOnSuperBoost` has reserved, in whichever area that was.
  void UpdateSuperBulldozerPath(SuperBulldozer& superBulldozer, int layerIndex);
  /// Reserves the next ten layers, each in the slot of its lane.
  void IncrementLayersOnSuperBoost(std::array<int, kLayersPerGroup>& layersArray);
  /// Ends a dig. It counts unless work has moved on to another area meanwhile.
  void FinishLayer(LayerScript& layer, int layerIndex);
  void UpdateLayerCount();

  void UpdateTruckPath(TruckScript& truck, int index, bool otherSide) const;
  void UpdateTruckPathOnStart(TruckScript& truck, int index, bool otherSide) const;

  DigAbleLayers& CurrentArea() const { return *digAbleLayers.at(digAbleLayersCompleted); }
  engine::Ref<PathScript> GetStartPathToRight() const { return CurrentArea().startPathToRight; }
  engine::Ref<PathScript> GetStartPathToLeft() const { return CurrentArea().startPathToLeft; }
  engine::Ref<PathScript> GetPathToFirstEnd() const { return CurrentArea().pathToFirstEnd; }
  engine::Ref<PathScript> GetPathToOtherEnd() const { return CurrentArea().pathToOtherEnd; }
  engine::Ref<PathScript> GetTruckPathToLeft() const { return CurrentArea().truckPathToLeft; }
  engine::Ref<PathScript> GetTruckPathToRight() const { return CurrentArea().truckPathToRight; }
  engine::Object& GetBulldozerSpawnPoint() const { return *CurrentArea().bulldozerSpawnPoint; }
  engine::Object& GetLoaderTruckSpawnPoint() const { return *CurrentArea().truckSpawnPoint; }

  /// Turns the group being dug and the next one golden, until the next load.
  void SetGoldenBooster();
  /// Turns that many groups golden, from the one being dug on.
  void SetGoldenLayersLimitedOffer(int totalLayers);

  // The nearest entry of a table stands for all outside it.
  int GetBuildingGems(int unitId) const;
  float GetBuildingGemsTime(int unitId) const;

  /// In feet.
  int LayerDepth() const { return _layerDepth; }
  void SaveData();

  std::vector<engine::Ref<DigAbleLayers>> digAbleLayers;
  /// The index of the area being dug.
  int digAbleLayersCompleted = 0;
  int layersCompleted = 0;
  /// The next layer to hand out.
  int layerCount = 0;
  /// Finished groups.
  int layerParentCount = 0;
  /// Kept at the group after the one being dug.
  engine::Ref<engine::Object> layerCollider;
  engine::Ref<CameraController> cameraController;
  int maxGoldenLayerCount = 0;
  std::vector<int> buildingGemsArray;
  std::vector<float> buildingGemsTimeArray;
  /// Goes along to whichever area is being dug.
  engine::Ref<engine::Object> moveAbleUpperLayer;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnSaveMoment() override { SaveData(); }

 private:
  void GetData();
  void ReadGemTables();
  void SetEvent() const;
  void LookAtWork() const;

  void HandOutNext(Digger& digger);
  void MoveOnWhenUsedUp();
  void EnterArea();
  void UpdateUpperLayerPosition();
  void MoveColliderTo(int group) const;
  void ShowDepth() const;
  void FinishGroup();
  engine::Routine ResetAreas();
  void Refill(DigAbleLayers& area) const;
  void GiveTruckPaths(TruckScript& truck, const LanePaths& comingPaths, int index, bool otherSide) const;

  /// The groups still owed by the limited offer, whether or not it is switched on now.
  void SetGoldenEffectOnStart();
  void PaintGolden(int endGroup);
  void PlaceGoldenEffect(int group, int marker);
  void HideGoldenEffect();

  std::vector<engine::Ref<engine::Object>> _goldenParticles;
  int _layerDepth = 0;
  bool _isGoldenCalled = false;
  engine::JobHandle _goldenWindow;
};

}  // namespace pelvaro
