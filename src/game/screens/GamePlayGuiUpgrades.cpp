// The three upgrade buttons of the main screen.

#include "game/analytics/AnalyticEvents.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/offers/vip/VipSubscriptionManager.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr int kReportEveryLevels = 5;

/// How the economy keeps one line, and what else hears of its upgrades.
struct Line {
  // Pointers to members let one set of functions serve all three lines; they are applied to the
  // GameManager instance at each call, so they read its current values.
  Money GameManager::*price;
  int GameManager::*index;
  const char* placement;
  // Empty for the employee count, which therefore reports no achievement.
  std::optional<AchievementType> achievement;

  bool IsAffordable() const {
    const GameManager& economy = *GameManager::Instance();
    return Money::CanMinus(economy.totalMoney, economy.*price);
  }

  // Does not check the price: the paid paths ask IsAffordable first, and the ad paths skip that
  // question on purpose of the operation they pass.
  void Upgrade(void (GameManager::*operation)()) const {
    GameManager& economy = *GameManager::Instance();
    // Tested before the operation runs, so the event carries the level the player is leaving.
    // Levels 1, 6 and 11 are logged, as (6 - 1) % 5 is 0, and level 6 of the count gives
    // "hire_upgrade_6".
    if ((economy.*index - 1) % kReportEveryLevels == 0) {
      AnalyticEvents::Log_Upgrade_pressedEvent(placement + std::to_string(economy.*index));
    }
    (economy.*operation)();
    // The index is read again after the operation, so a level gained by it is included in the
    // report.
    if (achievement) EventManagerScript::OnAchievementCompleted(*achievement, economy.*index);
  }
};

constexpr Line kCount{&GameManager::currentEmployeeCountPrice, &GameManager::countIndex, "hire_upgrade_"};
constexpr Line kSpeed{&GameManager::currentSpeedUpgradePrice, &GameManager::speedIndex, "speed_upgrade_",
                      AchievementType::Speed};
constexpr Line kEarning{&GameManager::currentEarningUpgradePrice, &GameManager::earningIndex,
                        "earning_upgrade_", AchievementType::Profit};

}  // namespace

void GamePlayGui::UpdateEmployeeCount() {
  // A tap that can't be paid for skips the upgrade but still gets the button's pop, vibration and
  // sound.
  if (kCount.IsAffordable()) kCount.Upgrade(&GameManager::UpdateEmployeeCount);
  FinishUpgradeTap(employeeCount);
}

void GamePlayGui::UpdateEmployeeSpeed() {
  if (kSpeed.IsAffordable()) kSpeed.Upgrade(&GameManager::UpdateEmployeeSpeed);
  FinishUpgradeTap(employeeSpeed);
}

void GamePlayGui::UpdateEmployeeEarning() {
  if (kEarning.IsAffordable()) kEarning.Upgrade(&GameManager::UpdateEmployeeEarning);
  FinishUpgradeTap(employeeEarning);
}

void GamePlayGui::UpdateEmployeeCountWithAd() {
  // Unlike the paid path this ends in FinishUpgrade, without the pop and the vibration of a tap.
  kCount.Upgrade(&GameManager::UpdateEmployeeCountWithAd);
  FinishUpgrade();
}

void GamePlayGui::UpdateEmployeeSpeedWithAd() {
  kSpeed.Upgrade(&GameManager::UpdateEmployeeSpeedWithAd);
  FinishUpgrade();
}

void GamePlayGui::UpdateEmployeeEarningWithAd() {
  kEarning.Upgrade(&GameManager::UpdateEmployeeEarningWithAd);
  FinishUpgrade();
}

// Also called from the refused subscriptions made in OnCreate, so it must not assume that an
// upgrade took place.
void GamePlayGui::FinishUpgradeTap(const UpgradeControls& line) {
  line.Pop();
  vibrationManager::vibration(5, ImpactFeedback::Medium);
  FinishUpgrade();
}

// Redraws prices and levels only. Whether the buttons can be pressed is settled in
// IsUpdateAvailable, which UpdateMoney calls.
void GamePlayGui::FinishUpgrade() {
  UpdateEmployeeTextStats();
  ShowLevels();
  SoundManager::Instance()->PlayUpgradeButtonSound();
}

void GamePlayGui::UpdateEmployeeTextStats() {
  const GameManager& economy = *GameManager::Instance();
  employeeCount.ShowPrice(economy.isEmployeeCountMax ? _maxText
                                                     : economy.currentEmployeeCountPrice.ToString());
  employeeSpeed.ShowPrice(economy.isSpeedMax ? _maxText : economy.currentSpeedUpgradePrice.ToString());
  // Earnings have no maximum here, which is also why IsUpdateAvailable passes false for them.
  employeeEarning.ShowPrice(economy.currentEarningUpgradePrice.ToString());
}

void GamePlayGui::ShowLevels() {
  const GameManager& economy = *GameManager::Instance();
  employeeCount.levelText->SetText(fmt::format("{}. {}", _levelText, economy.countIndex));
  employeeSpeed.levelText->SetText(fmt::format("{}. {}", _levelText, economy.speedIndex));
  employeeEarning.levelText->SetText(fmt::format("{}. {}", _levelText, economy.earningIndex));
}

void GamePlayGui::IsUpdateAvailable() {
  const GameManager& economy = *GameManager::Instance();
  employeeEarning.Refresh(*this, kEarning.IsAffordable(), false);
  employeeCount.Refresh(*this, kCount.IsAffordable(), economy.isEmployeeCountMax);
  employeeSpeed.Refresh(*this, kSpeed.IsAffordable(), economy.isSpeedMax);
  // Comes after the three Refresh calls so that the hiding has the last word on the video buttons.
  if (Preferences::Instance().is_upgrade_button_rv == 1 || vipManager->isVipSubscribed) HideUpgradeVideos();
}

void GamePlayGui::HideUpgradeVideos() const {
  for (const auto* line : {&employeeCount, &employeeSpeed, &employeeEarning})
    line->rvButton->SetActive(false);
}

void GamePlayGui::OnVipSubscription() {
  // With the tunable at 1, IsUpdateAvailable hides the videos for everyone, so a new subscription
  // changes nothing there.
  if (Preferences::Instance().is_upgrade_button_rv == 0) HideUpgradeVideos();
}

bool GamePlayGui::IsAllowToShowRvUpgrade() const {
  // True only when none of the three buttons can be pressed; a single one that can is enough to
  // rule the video out.
  return !employeeCount.button->IsInteractable() && !employeeSpeed.button->IsInteractable() &&
         !employeeEarning.button->IsInteractable();
}

bool GamePlayGui::IsAllowToShowSpeedRvUpgrade() const {
  // A maxed speed line is excluded, because its button being off then says nothing about money.
  return !employeeSpeed.button->IsInteractable() && !GameManager::Instance()->isSpeedMax;
}

bool GamePlayGui::IsAllowToShowProfitRvUpgrade() const { return !employeeEarning.button->IsInteractable(); }

void GamePlayGui::ActiveBadges(bool value) {
  for (const auto& badge : offerBadges) badge->SetActive(value);
}

void GamePlayGui::UpdateOfferBadgesText(int value) {
  // The minus sign is part of the format, so 20 is passed for "-20%".
  for (const auto& text : offerBadgesText) text->SetText(fmt::format("-{}%", value));
  ActiveBadges(true);
}

}  // namespace pelvaro
