/*
 * Offers a new run and carries the player's choice over to the reset scene. The choice travels in
 * keys::PrestigeSet, which ResetScript reads there, while ResetGameWithGems adds its gems here,
 * before the scene changes. All three choices leave through LoadResetScene. Disabling the panel
 * brings the prestige button back.
 */
#include "game/progression/levels/PrestigePanel.h"

#include <utility>

#include "engine/scene/Scenes.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/progression/achievements/AchievementsManager.h"
#include "game/progression/levels/ResetScript.h"
#include "game/sdk/device/LoadingAnimation.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kPercentPerTenth = 10;
constexpr double kGemsResetDelay = 0.2;

}  // namespace

void PrestigePanel::OnCreate() {
  // Exactly one of the two buttons shows. At 0.6 the price cut is offered, at 0.8 the gems.
  const bool lowersPrices = DataManager::PrestigeMultiplier.Get() < ResetScript::kHighestMultiplier;
  costButton->SetActive(lowersPrices);
  gemsButton->SetActive(!lowersPrices);
  costText->SetText(Caption(
      [] { return fmt::format("{} -{}%", Tr("Cost"), Preferences::Instance().prestige_cost_deduction); }));
  gemsText->SetText(Caption([this] { return fmt::format("{} +{}", Tr("get"), gemsAmount); }));
}

void PrestigePanel::ShowPrestigeButton() const {
  // Pulses while the stored flag is off. HidePrestigeButton sets that flag.
  prestigeButtonPulse->SetEnabled(!IsPrestigeAnimatedFirstTime.IsOn());
  prestigeButton->SetActive(true);
}

void PrestigePanel::HidePrestigeButton() const {
  IsPrestigeAnimatedFirstTime.Set(1);
  prestigeButton->SetActive(false);
}

void PrestigePanel::OpenPanel() {
  BasePanel::OpenPanel();
  if (isChoiceBased) HidePrestigeButton();
}

// However either panel is put away, it leaves the button: a complete city would have no way on without.
void PrestigePanel::OnDisable() { ShowPrestigeButton(); }

void PrestigePanel::Get20PercentOff() {
  // Turns percent into whole tenths, the unit that ResetScript adds up: 20 becomes 2, which raises
  // the multiplier by 0.2.
  const int tenths = Preferences::Instance().prestige_cost_deduction / kPercentPerTenth;
  // A stored 2 can mean two tenths or kChoseDiscount. ResetScript tells them apart by
  // is_prestige_choice_based, so that setting has to agree with isChoiceBased.
  keys::PrestigeSet.Set(isChoiceBased ? tenths : ResetScript::kChoseDiscount);
  LoadResetScene();
}

void PrestigePanel::ResetGame() {
  keys::PrestigeSet.Set(ResetScript::kChoseGems);
  LoadResetScene();
}

void PrestigePanel::ResetGameWithGems() {
  // A second tap during the delay finds the flag already set and returns, so the gems are added
  // once.
  if (std::exchange(_isLeaving, true)) return;
  After(kGemsResetDelay, [this] {
    GameManager::Instance()->totalDiamonds += gemsAmount;
    LoadResetScene();
  });
}

void PrestigePanel::LoadResetScene() {
  if (const auto& loading = LoadingAnimation::Instance()) loading->EnableMe();
  if (const auto& achievements = AchievementsManager::Instance()) achievements->AfterPrestige();
  Scenes::Load("ResetScene");
}

}  // namespace pelvaro
