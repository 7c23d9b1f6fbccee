/*
 * Turns the choice left in keys::PrestigeSet into a lasting bonus, resets the stored progress of
 * the run and loads the game scene. It all happens in OnEnable and works on stored values, which
 * the next scene then starts from.
 */
#include "game/progression/levels/ResetScript.h"

#include "engine/scene/Scenes.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/construction/ConstructionManager.h"
#include "game/construction/ShakeOnEnable.h"
#include "game/core/DataManager.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/progression/levels/HudScript.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr const StoredFloat& kMultiplier = DataManager::PrestigeMultiplier;
constexpr float kTenth = 0.1f;

void ApplyBonus(int choice) {
  // Decides how the choice is read: as tenths to add, or as one of the two markers. With tenths,
  // 0.3 and a choice of 2 give 0.5, while 0.7 and 2 would give 0.9 and are held at 0.8.
  if (Preferences::Instance().is_prestige_choice_based != 0) {
    const float raised = kMultiplier.Get() + static_cast<float>(choice) * kTenth;
    kMultiplier.Set(std::min(raised, ResetScript::kHighestMultiplier));
  } else if (choice == ResetScript::kChoseDiscount) {
    ResetScript::Get20PercentOff();
  } else if (choice == ResetScript::kChoseGems) {
    DataManager::TotalDiamonds.Add(ResetScript::kGems);
  }
}

void ClearRun() {
  DataManager::IsFirstTimeStart.Set(0);
  ConstructionManager::IsFirstTimeStart.Set(0);
  LayerManager::IsFirstTimeStartLayerManager.Set(0);
  // A new run begins at 1, since 0 stands for a player who has not yet levelled up in the first
  // run.
  HudScript::CurrentLevel.Set(1);
  HudScript::LevelFillBarProgress.Set(0);
  ShakeOnEnable::IsEffectShown.Set(0);
}

}  // namespace

void ResetScript::Get20PercentOff() { kMultiplier.Set(kMultiplier.Get() + 0.2f); }
void ResetScript::Get50PercentOff() { kMultiplier.Set(kMultiplier.Get() + 0.5f); }

void ResetScript::OnEnable() {
  ApplyBonus(keys::PrestigeSet.Get());
  ClearRun();
  // Flushed after both steps and before the load, so that the bonus and the cleared run are
  // written out together.
  Store::Current().Flush();
  Scenes::LoadAsync("GamePlayNew");
  // Reads the multiplier after ApplyBonus, so the event carries the new value, with one decimal.
  AnalyticEvents::Log_prestige_getEvent(FormatFixed(kMultiplier.Get(), 1));
}

}  // namespace pelvaro
