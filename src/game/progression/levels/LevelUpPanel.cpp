/*
 * Prices the level-up bonus when the panel opens, shows it at three sizes and pays one of them on
 * a claim. The plain close, the video and the gem button all end in Claim and differ there in the
 * factor alone. The base amount is fixed in OpenPanel and kept in _levelUpBonusMoney, so the panel
 * must have been opened before a claim. Claim raises the level, pays and saves before it closes
 * the panel.
 */
#include "game/progression/levels/LevelUpPanel.h"

#include "game/analytics/AnalyticEvents.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/progression/levels/HudScript.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/effects/ParticleManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kPercent = 100;
constexpr double kCloseButtonDelay = 1.3;
constexpr float kCloseButtonSmallScale = 0.9f;
constexpr float kCloseButtonGrowSeconds = 0.3f;
constexpr int kDailyRewardLevel = 4;

void UnlockDailyRewardWhenDue() {
  const GameManager& economy = *GameManager::Instance();
  // The level must equal kDailyRewardLevel, not merely reach it. Once the stored flag is 1, later
  // calls return here, so the reward is unlocked a single time.
  if (DailyRewardManager::ActiveDailyRewards.Get() != 0 || Preferences::Instance().dailyRewardOrder.empty() ||
      economy.currentLevel != kDailyRewardLevel)
    return;
  DailyRewardManager::ActiveDailyRewards.Set(1);
  economy.dailyRewardManager->ActiveDailyRewardButton();
  economy.dailyRewardManager->PanelActive();
}

}  // namespace

void LevelUpPanel::OpenPanel() {
  const Preferences& tunables = Preferences::Instance();
  // Dividing by 100 first makes the multiplier a percentage of the upgrades average: an average of
  // 5000 and a multiplier of 20 give 5000 / 100 * 20 = 1000.
  _levelUpBonusMoney =
      Money::Multiply(Money::Division(GameManager::Instance()->GetUpgradesAverage(), kPercent),
                      tunables.level_up_bonus_multiplier);
  levelUpRewardText->SetText(_levelUpBonusMoney.ToString());
  levelUpRewardX3Text->SetText(Money::Multiply(_levelUpBonusMoney, kGemFactor).ToString());
  levelUpRewardX5Text->SetText(Money::Multiply(_levelUpBonusMoney, tunables.levelup_x_multiplier).ToString());
  xValueText->SetText(Localised("GetTimesWith", tunables.levelup_x_multiplier));
  BasePanel::OpenPanel();
}

void LevelUpPanel::OnEnable() {
  // Both buttons start hidden at 0.9 of their size, ready to grow to 1 when the delay ends. If the
  // panel is disabled sooner, OnDisable cancels the pending call.
  for (const auto& button : {btnCloseLevelUp, closeButton})
    button->SetActive(false).SetLocalScale(kCloseButtonSmallScale);
  After(kCloseButtonDelay, [this] { ShowCrossButton(); });
}

void LevelUpPanel::ShowCrossButton() {
  for (const auto& button : {btnCloseLevelUp, closeButton})
    button->SetActive(true).Tween().Scale(1, kCloseButtonGrowSeconds);
}

// Closing is itself a claim, so whatever calls this override also raises the level and pays the
// bonus once.
void LevelUpPanel::ClosePanel() {
  Claim(1);
  vibrationManager::vibration(2, ImpactFeedback::Light);
  SoundManager::Instance()->PlaAllPanelCloseSound();
}

void LevelUpPanel::GiveRewardWithRewardedVideo() {
  Claim(Preferences::Instance().levelup_x_multiplier);
  AnalyticEvents::Log_levelUpRewarded_getEvent();
}

void LevelUpPanel::GiveRewardWithGems() {
  GameManager& economy = *GameManager::Instance();
  // Exactly the price is enough: with a price of 10, 10 gems pass and 9 do not. A refusal leaves
  // the bonus unclaimed.
  if (economy.totalDiamonds < gemRequiredToGetReward) {
    GamePlayGui::Instance()->ShowNotEnoughPanel();
    UnlockDailyRewardWhenDue();
  } else {
    // Comes before Claim, so that the save in Claim follows both the gem price and the bonus.
    economy.DetectDiamonds(gemRequiredToGetReward);
    Claim(kGemFactor);
  }
}

void LevelUpPanel::Claim(int factor) {
  GamePlayGui::Instance()->ActiveFreeGemsTab();
  // Runs ahead of LevelUp, while the old level still stands.
  hudScript->RateUsLevelUpCondition();
  hudScript->LevelUp();
  GameManager& economy = *GameManager::Instance();
  economy.UpdateMoney(Money::Multiply(_levelUpBonusMoney, factor));
  // The level is in the store already, and must not reach the disk without its bonus.
  economy.SaveData();
  // The base class must be named here: the override calls Claim, and the two would call each other
  // without end.
  BasePanel::ClosePanel();
  if (const auto& effects = ParticleManager::Instance()) effects->ShowCoinsParticle();
  UnlockDailyRewardWhenDue();
}

}  // namespace pelvaro
