/*
 * Hires machines by turns into two lists and steps them from there on every physics step. A hire
 * builds the machine hidden, places it at its spawn point, has LayerManager give it a path, and
 * only then appends it to its list. The garage follows: the board gets the new count, and the
 * waiting machine rolls up again or the bulldozers' bay closes. Trucks find their bulldozer by
 * index in the other list, so the order of hiring matters.
 */
#include "game/world/machines/MachineManagers.h"

#include <algorithm>

#include "engine/ui/graphics/Label.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/world/effects/ParticleManager.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/BullDozerScript.h"
#include "game/world/machines/TruckScript.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kHireThatNeedsMoreBricks = 30;
const Vec3 kFirstBulldozerAngles{0, 90, 0};
constexpr float kStandInSetBack = 5;
constexpr float kStandInDelay = 1;
constexpr float kStandInSeconds = 1;
constexpr float kShutterSeconds = 0.5f;

// With 3 of 10 it reads the machine's name and 3/10; at 10 only the word for the maximum is left.
std::string CounterText(const char* machineKey, int count, int most) {
  return count >= most ? std::string(Tr("Max")) : fmt::format("{} {}/{}", Tr(machineKey), count, most);
}

/// The machine in the garage door has just been hired, so the next one rolls up from behind.
void RollUp(const Ref<Object>& standIn, float stand) {
  if (!standIn) return;
  // Hires may follow faster than a roll lasts, and a roll still under way would pull against the
  // new one.
  standIn->Tween().KillAll();
  const Vec3 place = standIn->LocalPosition();
  standIn->SetLocalPosition({place.x, place.y, stand - kStandInSetBack});
  standIn->Tween().LocalZ(stand, kStandInSeconds).Delay(kStandInDelay);
}

void PutAt(Object& machine, const Object& point) {
  machine.SetRotation(point.Rotation()).Teleport(point.Position());
}

}  // namespace

void MachineManagers::OnCreate() {
  if (!ClaimInstance()) return;
  if (tempBulldozer) _bulldozerStand = tempBulldozer->LocalPosition().z;
  if (tempTruck) _truckStand = tempTruck->LocalPosition().z;
}

void MachineManagers::OnEnable() {
  EventManagerScript::LanguageChange().Subscribe(*this, &MachineManagers::UpdateLanguage);
  UpdateLanguage();
}

void MachineManagers::OnDisable() { EventManagerScript::LanguageChange().Unsubscribe(*this); }

void MachineManagers::OnStart() {
  EventManagerScript::OnAchievementCompleted(AchievementType::BullDozer, bullDozerCount);
  EventManagerScript::OnAchievementCompleted(AchievementType::Truck, dumperTruckCount);
}

void MachineManagers::OnPhysicsStep() {
  // By index, because a machine's step may change the lists.
  for (std::size_t i = 0; i < bullDozerList.size(); ++i) bullDozerList[i]->CustomUpdate();
  for (std::size_t i = 0; i < loaderTruckList.size(); ++i) loaderTruckList[i]->CustomUpdate();
}

void MachineManagers::HireNewMachine() {
  if (currentMachinesHired >= maxMachineCount) return;
  // The hire counts against the maximum even when no part is left and no truck comes.
  if (++currentMachinesHired == kHireThatNeedsMoreBricks) ParticleManager::Instance()->SpawnChunkParticle();
  if (_toggle && bullDozerCount < kMaxBulldozers) {
    SpawnBullDozer();
  } else if (Delivery::IsAnyPartLeft()) {
    LoaderTruck();
  }
  // Flips on every counted hire: 1, 3, 5 up to 19 bring bulldozers, and from 21 on the limit of
  // ten sends the odd hires to the trucks as well.
  _toggle = !_toggle;
}

void MachineManagers::SpawnBullDozer() {
  LayerManager& layers = *LayerManager::Instance();
  const Template& build = ParticleManager::Instance()->gameData.bullDozerScript;
  auto& bulldozer = InstantiateHidden<BullDozerScript>(Owner(), "bulldozer", build);
  if (GameManager::Instance()->firstTimeStart) {
    bulldozer.Owner().SetAngles(kFirstBulldozerAngles).Teleport(bullDozerFirstTimeSpawnPoint->Position());
  } else {
    PutAt(bulldozer.Owner(), layers.GetBulldozerSpawnPoint());
  }
  layers.UpdateBulldozerPath(bulldozer);
  bullDozerList.emplace_back(bulldozer);
  EventManagerScript::OnAchievementCompleted(AchievementType::BullDozer, ++bullDozerCount);

  LocalizationForBulldozerText();
  if (bullDozerCount < kMaxBulldozers) {
    RollUp(tempBulldozer, _bulldozerStand);
  } else {
    CloseBulldozerBay();
  }
}

void MachineManagers::CloseBulldozerBay() {
  if (tempBulldozer) tempBulldozer->SetActive(false);
  if (shutter) shutter->SetActive(true).Tween().Scale(1, kShutterSeconds);
}

void MachineManagers::LoaderTruck() {
  const LayerManager& layers = *LayerManager::Instance();
  const Template& build = ParticleManager::Instance()->gameData.loaderTruckScript;
  auto& truck = InstantiateHidden<TruckScript>(Owner(), "truck", build);
  PutAt(truck.Owner(), layers.GetLoaderTruckSpawnPoint());
  layers.UpdateTruckPath(truck, 0, false);
  // Taken before the truck joins the list, so the first gets 0. TruckScript uses it modulo ten to
  // pick its bulldozer, which makes trucks 0, 10 and 20 share the first one, and a lower index
  // goes first where trucks wait in a loop.
  truck.workingIndex = static_cast<int>(loaderTruckList.size());
  truck.SetActive(true);
  loaderTruckList.emplace_back(truck);
  EventManagerScript::OnAchievementCompleted(AchievementType::Truck, ++dumperTruckCount);

  LocalizationForTruckText();
  RollUp(tempTruck, _truckStand);
}

void MachineManagers::HideAllLoaders() {
  for (const auto& truck : loaderTruckList) truck->SetActive(false);
  // Off the list they are no longer stepped or seen by IsAnyMachineIn; dumperTruckCount and the
  // board keep their number.
  loaderTruckList.clear();
}

void MachineManagers::UpdateBulldozerMesh(bool isLimitedOfferActive) {
  for (const auto& bulldozer : bullDozerList) bulldozer->UpdateBulldozer(isLimitedOfferActive);
}

bool MachineManagers::IsAnyMachineIn(const DigAbleLayers& area) const {
  // Only the machine's own position counts, not its extent.
  const auto isInside = [&](const auto& machine) { return area.Holds(machine->Owner().Position()); };
  return std::ranges::any_of(bullDozerList, isInside) || std::ranges::any_of(loaderTruckList, isInside);
}

void MachineManagers::LocalizationForBulldozerText() {
  if (bulldozerCount) bulldozerCount->SetText(CounterText("Bulldozer", bullDozerCount, kMaxBulldozers));
}

void MachineManagers::LocalizationForTruckText() {
  if (truckCount) truckCount->SetText(CounterText("Truck", dumperTruckCount, kMaxTrucks));
}

void MachineManagers::UpdateLanguage() {
  LocalizationForBulldozerText();
  LocalizationForTruckText();
}

}  // namespace pelvaro
