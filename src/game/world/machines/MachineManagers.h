#pragma once

#include <vector>

#include "engine/scene/Singleton.h"

namespace engine {
class Label;
}

namespace pelvaro {

class BullDozerScript;
class DigAbleLayers;
class TruckScript;

/// The hired fleet and its garage. Every physics step it ticks the bulldozers, then the trucks, each in the
/// order of hiring. Nothing of it is saved: the economy hires the fleet again at every load.
class MachineManagers : public engine::Component, public engine::Singleton<MachineManagers> {
 public:
  static constexpr int kMaxBulldozers = 10;
  static constexpr int kMaxTrucks = 40;
  /// The size of the site's fleet: ten bulldozers and forty trucks.
  static constexpr int kFleetSize = kMaxBulldozers + kMaxTrucks;

  /// A bulldozer and a truck by turns, and only trucks once there are ten bulldozers.
  void HireNewMachine();
  void HideAllLoaders();
  void UpdateBulldozerMesh(bool isLimitedOfferActive);
  bool IsAnyMachineIn(const DigAbleLayers& area) const;

  void LocalizationForBulldozerText();
  void LocalizationForTruckText();
  void UpdateLanguage();

  engine::Ref<engine::Object> bullDozerFirstTimeSpawnPoint;
  int maxMachineCount = 20;
  int currentMachinesHired = 0;
  int bullDozerCount = 0;
  int dumperTruckCount = 0;
  std::vector<engine::Ref<BullDozerScript>> bullDozerList;
  std::vector<engine::Ref<TruckScript>> loaderTruckList;

  // The garage, which may be missing: its boards, the bulldozers' door, and the machines next in line.
  engine::Ref<engine::Label> bulldozerCount;
  engine::Ref<engine::Label> truckCount;
  engine::Ref<engine::Object> shutter;
  engine::Ref<engine::Object> tempBulldozer;
  engine::Ref<engine::Object> tempTruck;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

 private:
  void SpawnBullDozer();
  void LoaderTruck();
  void CloseBulldozerBay();

  bool _toggle = true;
  // Where the machines next in line wait, along z.
  float _bulldozerStand = 0;
  float _truckStand = 0;
};

}  // namespace pelvaro
