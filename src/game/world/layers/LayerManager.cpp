/*
 * Keeps the progress through the digging areas and gives diggers and trucks their paths from it.
 * layerCount runs ahead as layers are handed out or reserved, while layersCompleted and
 * layerParentCount follow as FinishLayer reports digs. Once an area is used up, MoveOnWhenUsedUp
 * switches to the next and zeroes these counts, so digs from the area left behind still come in
 * but no longer count. After the last area, ResetAreas starts again at the first and refills the
 * others over time. OnCreate must load the counts before EnterArea, which works on CurrentArea.
 */
#include "game/world/layers/LayerManager.h"

#include <algorithm>
#include <string>

#include "engine/text/Parse.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/DataManager.h"
#include "game/core/EventManagerScript.h"
#include "game/core/Preferences.h"
#include "game/staff/ProjectManagers.h"
#include "game/world/CameraController.h"
#include "game/world/effects/ParticleManager.h"
#include "game/world/machines/BullDozerScript.h"
#include "game/world/machines/MachineManagers.h"
#include "game/world/machines/SuperBulldozer.h"
#include "game/world/machines/TruckScript.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kFeetPerGroup = 5;
constexpr int kGroupsPerReport = 10;
constexpr float kLastReportedPrestigeMultiplier = 0.2f;
constexpr float kUpperLayerShiftPerArea = -40;
constexpr double kAchievementReportDelay = 1;
constexpr double kDustBeforeRefill = 5;
constexpr double kDustAfterRefill = 5;
constexpr int kGemsWithoutTable = 2;
constexpr float kGemMinutesWithoutTable = 5;

/// The limited offer shows the depth meter. The golden groups it granted were paid for, and show either way.
bool HasDepthMeter() { return Preferences::Instance().is_Limited_offer_active == 1; }

/// The second field lies beside the first, so it adds no depth.
int DepthAfter(int groups) {
  // The first field adds at most 25 groups and the third counts from group 52 on. So 10 groups
  // give 50 feet, 26 and 40 both give 125, and 60 give (25 + 8) * 5 = 165.
  const int firstField = std::min(groups, kGroupsPerField - 1);
  const int thirdField = std::max(0, groups - 2 * kGroupsPerField);
  return (firstField + thirdField) * kFeetPerGroup;
}

void Give(Digger& digger, DigAbleLayers& area, int index) {
  // Layers and paths share one numbering, so both lists must reach this index; at() throws
  // otherwise.
  LayerScript& layer = *area.layersList.at(index);
  digger.SetBulldozerPath(area.layerPath.at(index), index, layer.IsGolden());
  digger.layer = layer;
  layer.ShowDestructAbleChunks(GroupOf(index));
}

}  // namespace

void LayerManager::OnCreate() {
  if (!ClaimInstance()) return;

  if (IsFirstTimeStartLayerManager.Get() == 0) {
    IsFirstTimeStartLayerManager.Set(1);
    SaveData();
  } else {
    Guarded([this] { GetData(); });
  }
  if (HasDepthMeter()) _layerDepth = DepthAfter(layerParentCount);
  EnterArea();
  ReadGemTables();
  After(kAchievementReportDelay, [this] { SetEvent(); });
}

void LayerManager::OnStart() {
  const bool pastFirstField = layerParentCount >= kGroupsPerField || digAbleLayersCompleted > 0;
  cameraController->SetCameraRightBoundary(pastFirstField ? 1 : 0, 0);
  LookAtWork();
  SetGoldenEffectOnStart();
}

void LayerManager::SetGoldenEffectOnStart() { PaintGolden(maxGoldenLayerCount); }

/// The camera is built looking at the first group of the first area.
void LayerManager::LookAtWork() const {
  const Vec3 first = digAbleLayers.front()->layerParents.front()->Owner().Position();
  const Vec3 work = CurrentArea().layerParents.at(layerParentCount)->Owner().Position();
  cameraController->ShiftView({work.x - first.x, 0, work.z - first.z});
}

void LayerManager::OnDisable() {
  StopRoutines();
  SavingComponent::OnDisable();
}

void LayerManager::SaveData() {
  // layerCount is not stored. GetData works it out from layersCompleted, so layers that were
  // handed out but not dug come up again after a load.
  DataManager::DigAbleLayersCompleted.Set(digAbleLayersCompleted);
  DataManager::LayersCompleted.Set(layersCompleted);
  DataManager::MaxGoldenLayerCount.Set(maxGoldenLayerCount);
  Store::Current().Flush();
}

void LayerManager::GetData() {
  const int lastArea = static_cast<int>(digAbleLayers.size()) - 1;
  digAbleLayersCompleted = std::clamp(DataManager::DigAbleLayersCompleted.Get(), 0, lastArea);
  DigAbleLayers& area = CurrentArea();
  // Stops one short of the full count, so that the group worked out below still exists. The inner
  // max keeps the bounds in order for an area without layers.
  layersCompleted = std::clamp(DataManager::LayersCompleted.Get(), 0, std::max(0, area.LayerCount() - 1));
  maxGoldenLayerCount = DataManager::MaxGoldenLayerCount.Get();
  for (int i = 0; i < digAbleLayersCompleted; ++i) digAbleLayers[i]->SetActive(false);

  // A pit with a single finished layer begins again at that layer.
  layerCount = layersCompleted > 1 ? layersCompleted : 0;
  layerParentCount = GroupOf(layersCompleted);
  // With 37 layers dug, layers 0 to 36 are hidden here and groups 0 to 2 as a whole below; digging
  // resumes with layer 37 in group 3, and the collider goes to group 4.
  for (int i = 0; i < layerCount; ++i) area.layersList[i]->HideChunkOnStart(false);
  for (int group = 0; group < layerParentCount; ++group) area.layerParents.at(group)->SetActive(false);
  MoveColliderTo(layerParentCount + 1);
}

void LayerManager::ReadGemTables() {
  const Preferences& tunables = Preferences::Instance();
  buildingGemsArray = ParseIntList(tunables.buildings_complete_gems).value_or(std::vector<int>());
  for (const std::string& entry : SplitList(tunables.build_complete_gems_time_min)) {
    // An entry that cannot be read still takes its place in the table, so the later ones keep
    // their unit numbers.
    buildingGemsTimeArray.push_back(ParseFloat(entry).value_or(kGemMinutesWithoutTable));
  }
}

int LayerManager::GetBuildingGems(int unitId) const {
  return EntryOrLast(buildingGemsArray, unitId, kGemsWithoutTable);
}

float LayerManager::GetBuildingGemsTime(int unitId) const {
  // Must come first, as the clamp below would get an upper bound of -1. With three entries, unit 7
  // reads entry 2 and unit -1 reads entry 0.
  if (buildingGemsTimeArray.empty()) return kGemMinutesWithoutTable;
  return buildingGemsTimeArray[std::clamp(unitId, 0, static_cast<int>(buildingGemsTimeArray.size()) - 1)];
}

void LayerManager::SetEvent() const {
  EventManagerScript::OnAchievementCompleted(AchievementType::DigAreaFeet, _layerDepth);
}

void LayerManager::UpdateBulldozerPath(BullDozerScript& bulldozer) {
  HandOutNext(bulldozer);
  if (bulldozer.path) bulldozer.SetActive(true);
  // Follows the hand-out at once, so that the next digger finds a layer waiting, in the next area
  // if need be.
  MoveOnWhenUsedUp();
}

void LayerManager::UpdateSuperBulldozerPath(SuperBulldozer& superBulldozer) {
  HandOutNext(superBulldozer);
  MoveOnWhenUsedUp();
}

void LayerManager::UpdateSuperBulldozerPath(SuperBulldozer& superBulldozer, int layerIndex) {
  // A layer that this area has not come to yet was reserved at the end of the area before it.
  const int areas = static_cast<int>(digAbleLayers.size());
  // Adding areas - 1 before the modulo steps back one area, also from the first to the last. With
  // three areas, area 0 current and layerCount 4, layer 2 is in area 0 and layer 255 in (0 + 2) %
  // 3 = area 2.
  const int area = (digAbleLayersCompleted + (layerIndex >= layerCount ? areas - 1 : 0)) % areas;
  Give(superBulldozer, *digAbleLayers[area], layerIndex);
}

void LayerManager::IncrementLayersOnSuperBoost(std::array<int, kLayersPerGroup>& layersArray) {
  for (int i = 0; i < kLayersPerGroup; ++i) {
    if (layerCount < CurrentArea().LayerCount()) {
      layersArray[LaneOf(layerCount)] = layerCount;
      ++layerCount;
    }
    // Checked at each step because ten layers may straddle two areas. In an area of 20 with
    // layerCount 17, layers 17 to 19 fill slots 7 to 9, then layers 0 to 6 of the next area fill
    // the slots before them.
    MoveOnWhenUsedUp();
  }
}

void LayerManager::HandOutNext(Digger& digger) {
  if (layerCount >= CurrentArea().LayerCount()) return;
  Give(digger, CurrentArea(), layerCount++);
  // The first plain layer handed out ends the glitter, unless the booster's window is still open.
  if (!digger.layer->IsGolden() && !_isGoldenCalled) HideGoldenEffect();
}

void LayerManager::MoveOnWhenUsedUp() {
  if (layerCount < CurrentArea().LayerCount()) return;
  // Has to happen before the index moves on, while CurrentArea is still the pit being left.
  CurrentArea().depthMeter->SetActive(false);
  // Golden groups of an offer that reach past the bottom go on from the top of the next area.
  maxGoldenLayerCount = std::max(0, maxGoldenLayerCount - CurrentArea().GroupCount());
  // Zeroed before ResetAreas starts, because Refill leaves out the layers of the current area
  // below layerCount.
  _layerDepth = layerCount = layerParentCount = layersCompleted = 0;
  // Past the last area the index is out of range until ResetAreas sets it to 0. EnterArea reads it
  // next, so the routine's part before its first co_await has to run within this call.
  if (++digAbleLayersCompleted >= static_cast<int>(digAbleLayers.size())) StartRoutine(ResetAreas());
  EnterArea();
  // As a launch would paint them, so that a relaunch changes nothing; no glitter stays over the pit left.
  if (!_isGoldenCalled) HideGoldenEffect();
  SetGoldenEffectOnStart();
}

void LayerManager::EnterArea() {
  for (int i = 0; i <= digAbleLayersCompleted; ++i) {
    if (const auto& patches = digAbleLayers[i]->removeAblePatches) patches->SetActive(false);
  }
  UpdateUpperLayerPosition();
  if (HasDepthMeter()) ShowDepth();
  cameraController->KeepInReach(CurrentArea().outline.Centre());
}

void LayerManager::UpdateUpperLayerPosition() {
  const float shift = kUpperLayerShiftPerArea * static_cast<float>(digAbleLayersCompleted);
  // The shift is worked out from the area's index, not added to the last position, so repeated
  // calls do no harm: area 2 gives -80, and area 0 brings the layer back to 0.
  moveAbleUpperLayer->Teleport(moveAbleUpperLayer->Parent()->ToWorld({0, 0, shift}));
  CurrentArea().SetActive(true);
}

Routine LayerManager::ResetAreas() {
  digAbleLayersCompleted = 0;
  ParticleManager::Instance()->ShowDustParticle();
  // Machines are on their way to the first area already, and need ground to drive on.
  Refill(CurrentArea());
  co_await Seconds(kDustBeforeRefill);
  for (std::size_t i = 1; i < digAbleLayers.size(); ++i) {
    DigAbleLayers& area = *digAbleLayers[i];
    while (MachineManagers::Instance()->IsAnyMachineIn(area)) co_await NextFrame();
    // The work may have reached this area during the wait, which is why Refill compares it with
    // the current one.
    Refill(area);
  }
  co_await Seconds(kDustAfterRefill);
  ParticleManager::Instance()->HideDustParticle();
}

void LayerManager::Refill(DigAbleLayers& area) const {
  area.SetActive(true);
  for (const auto& group : area.layerParents) group->SetActive(true);
  // Layers of the current area that are already handed out stay hidden, as diggers are at work on
  // them or have them reserved. Another area is filled from layer 0.
  const int handedOut = &area == &CurrentArea() ? layerCount : 0;
  for (int i = handedOut; i < area.LayerCount(); ++i) area.layersList[i]->HideChunkOnStart(true);
}

void LayerManager::FinishLayer(LayerScript& layer, int layerIndex) {
  layer.ClearChunks();
  const DigAbleLayers& area = CurrentArea();
  // Areas reuse the same indices, so the layer itself is compared: layer 5 of the area left behind
  // is not layer 5 of this one. The bounds test comes first, as areas may differ in size.
  if (layerIndex < area.LayerCount() && area.layersList[layerIndex] == &layer) UpdateLayerCount();
}

void LayerManager::UpdateLayerCount() {
  // Counts digs without looking at which group they belong to, so any ten finished layers close
  // the group.
  if (++layersCompleted % kLayersPerGroup == 0) FinishGroup();
}

void LayerManager::FinishGroup() {
  const int groups = ++layerParentCount;
  if (HasDepthMeter()) {
    _layerDepth = DepthAfter(groups);
    ShowDepth();
  }
  if (groups == kGroupsPerField || digAbleLayersCompleted > 0) cameraController->SetCameraRightBoundary(1, 0);
  if (groups % kGroupsPerReport == 0 &&
      DataManager::PrestigeMultiplier.Get() < kLastReportedPrestigeMultiplier) {
    // The twentieth group of the second area is logged as "1_20".
    AnalyticEvents::Log_LayersComplete_Event(fmt::format("{}_{}", digAbleLayersCompleted, groups));
  }
  MoveColliderTo(groups + 1);
  if (!_isGoldenCalled) HideGoldenEffect();
  // The stored flag keeps this tutorial to a single showing across launches; without a staff
  // instance it stays unset and a later group tries again.
  if (const auto& staff = ProjectManagers::Instance();
      staff && Preferences::Instance().is_diggingManager_active == 1 &&
      !IsManagerTutorialCalledFromLm.IsOn()) {
    staff->ShowManagerTutorial(1);
    IsManagerTutorialCalledFromLm.Set(1);
  }
  SetEvent();
}

void LayerManager::ShowDepth() const {
  CurrentArea().depthMeter->SetActive(true);
  CurrentArea().UpdateDepth(_layerDepth);
}

void LayerManager::MoveColliderTo(int group) const {
  const DigAbleLayers& area = CurrentArea();
  // Past the last group there is nowhere to go, and the collider stays where it is.
  if (group < area.GroupCount()) layerCollider->SetPosition(area.layerParents[group]->Owner().Position());
}

void LayerManager::UpdateTruckPath(TruckScript& truck, int index, bool otherSide) const {
  const DigAbleLayers& area = CurrentArea();
  GiveTruckPaths(truck, otherSide ? area.truckComingPathToOtherEnd : area.truckComingPath, index, otherSide);
}

void LayerManager::UpdateTruckPathOnStart(TruckScript& truck, int index, bool otherSide) const {
  const DigAbleLayers& area = CurrentArea();
  GiveTruckPaths(truck, otherSide ? area.firstTimeTruckComingPathToOtherEnd : area.firstTimeTruckComingPath,
                 index, otherSide);
}

void LayerManager::GiveTruckPaths(TruckScript& truck, const LanePaths& comingPaths, int index,
                                  bool otherSide) const {
  const DigAbleLayers& area = CurrentArea();
  // A truck with an index beyond the area keeps the paths it has.
  if (index >= area.LayerCount()) return;
  truck.comingPath = comingPaths[LaneOf(index)];
  // While the work changes ends, the group being finished may lie across the pit from this truck.
  const bool sameEnd = IsInSecondField(layerParentCount * kLayersPerGroup) == otherSide;
  // With 25 groups finished, a truck on the first side backs down to group 25, the level being
  // dug, whatever its index. One for layer 260 on the other side gets group 26, its own.
  const int group = sameEnd ? layerParentCount : GroupOf(index);
  if (group < area.GroupCount()) {
    truck.reversePath = area.layerParents[group]->truckPath.truckBackPath[LaneOf(index)];
  }
}

}  // namespace pelvaro
