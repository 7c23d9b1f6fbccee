/*
 * Runs the main screen: it fills the labels at creation, follows money and language events while
 * enabled, and keeps the open panels in _uiStack, whose last entry is the one showing. ShowPopUp
 * pushes and HidePopUp pops, and both must keep isStackEmpty, bonusesPanel and the game manager's
 * isPanelOpen in step with the stack. A panel that closes itself comes back here through
 * HidePopUp(panel), so the stack also learns of closings that it did not start.
 */
#include "game/screens/GamePlayGui.h"

#include "engine/scene/Screen.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/progression/levels/PrestigePanel.h"
#include "game/progression/rewards/FreeGemsTimer.h"
#include "game/progression/rewards/VipPanel.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GameTutorial.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr int kFrameRate = 60;
constexpr float kSetEventsSeconds = 1;

void MediumHaptic() { vibrationManager::vibration(5, ImpactFeedback::Medium); }

}  // namespace

void GamePlayGui::OnCreate() {
  if (!ClaimInstance()) return;
  Screen::Current().targetFrameRate = kFrameRate;
  totalMoney->SetText(GameManager::Instance()->totalMoney.ToString());
  UpdateDiamonds();
  UpdateEmployeeTextStats();
  HideUpgradeVideos();
  // A grey upgrade button still answers the finger.
  for (const auto* line : {&employeeCount, &employeeSpeed, &employeeEarning}) {
    line->button->refused.Subscribe(*this, [this, line] { FinishUpgradeTap(*line); });
  }
}

void GamePlayGui::OnEnable() {
  EventManagerScript::OnMoneyUpdated().Subscribe(*this, &GamePlayGui::UpdateMoney);
  EventManagerScript::LanguageChange().Subscribe(*this, &GamePlayGui::UpdateLanguage);
}

void GamePlayGui::OnDisable() {
  EventManagerScript::OnMoneyUpdated().Unsubscribe(*this);
  EventManagerScript::LanguageChange().Unsubscribe(*this);
}

void GamePlayGui::OnStart() {
  IsUpdateAvailable();
  SetUpLevelButton();
  UpdateLanguage();
  ShowSettingsRows();
  After(kSetEventsSeconds, [this] { SetEvents(); });
}

void GamePlayGui::SetUpLevelButton() const {
  const bool hasBadge = Preferences::Instance().is_levelUp_coin_pop_Up == 1;
  levelUpFreeBadge->SetActive(hasBadge);
  levelButtonPulse->SetEnabled(!hasBadge);
}

void GamePlayGui::SetEvents() {
  const GameManager& economy = *GameManager::Instance();
  EventManagerScript::OnAchievementCompleted(AchievementType::Speed, economy.speedIndex);
  EventManagerScript::OnAchievementCompleted(AchievementType::Profit, economy.earningIndex);
  vipPanel->SetEvent();
}

void GamePlayGui::ActiveFreeGemsTab() const {
  if (GameManager::Instance()->currentLevel >= FreeGemsTimer::kFirstLevel && freeGemsManager->canClaim) {
    freeGemsManager->freeGemsTab->SetActive(true);
  }
}

void GamePlayGui::UpdateMoney() {
  // A reference, so a negative balance is replaced in GameManager itself and not just in the
  // label.
  Money& balance = GameManager::Instance()->totalMoney;
  if (balance.value < 0) balance = Money();
  totalMoney->SetText(balance.ToString());
  IsUpdateAvailable();
}

void GamePlayGui::UpdateDiamonds() {
  totalGems->SetText(std::to_string(GameManager::Instance()->totalDiamonds));
}

void GamePlayGui::UpdateLanguage() {
  // The two words are cached because the price and level texts are rebuilt from them after every
  // upgrade; they must be set before the two calls below.
  _maxText = Tr("Max");
  _levelText = Tr("Level");
  ShowLevels();
  UpdateEmployeeTextStats();
}

void GamePlayGui::ShowPopUp(BasePanel& panel) {
  isStackEmpty = false;
  bonusesPanel->SetActive(false);
  if (BasePanel* top = TopPanel()) {
    // canShowStore is read but not cleared here; HidePopUp clears it when it takes a panel off.
    if (!canShowStore) return;
    top->SetActive(false);
  }
  // Removing an earlier entry first keeps each panel on the stack at most once: with A and B open,
  // showing A again gives B, A.
  std::erase(_uiStack, &panel);
  _uiStack.emplace_back(panel);
  panel.OpenPanel();
}

void GamePlayGui::HidePopUp() {
  if (!_uiStack.empty()) {
    const Ref<BasePanel> top = _uiStack.back();
    _uiStack.pop_back();
    // Plain SetActive rather than ClosePanel, which would call back into HidePopUp and try an
    // interstitial. The panel beneath is likewise switched on without running its OpenPanel again.
    top->SetActive(false);
    canShowStore = false;
    GameManager::Instance()->isPanelOpen = !_uiStack.empty();
    (_uiStack.empty() ? *bonusesPanel : _uiStack.back()->Owner()).SetActive(true);
  }
  if (_uiStack.empty()) isStackEmpty = true;
}

void GamePlayGui::HidePopUp(const BasePanel& panel) {
  // With an empty stack this call just sets isStackEmpty. A panel below the top is left to the
  // erase: closing A in the stack A, B leaves B showing.
  if (!TopPanel() || TopPanel() == &panel) HidePopUp();
  std::erase(_uiStack, &panel);
  // Set again because BasePanel::OpenPanel raises the flag even for a panel that never went on the
  // stack.
  GameManager::Instance()->isPanelOpen = !_uiStack.empty();
}

BasePanel* GamePlayGui::TopPanel() const { return _uiStack.empty() ? nullptr : _uiStack.back().Get(); }

void GamePlayGui::ShowManagerPanel(BasePanel& panel) {
  // When one panel is open, hiding it first empties the stack, so ShowPopUp does not turn the new
  // one away.
  HidePopUp();
  ShowPopUp(panel);
}

void GamePlayGui::ShowNotEnoughPanel() {
  SoundManager::Instance()->playGemsShortageSound();
  // Neither way puts the panel on the stack. SetActive also skips OpenPanel, so isPanelOpen stays
  // as it was.
  isShopPanelActive ? notEnoughPanel->SetActive(true) : notEnoughPanel->OpenPanel();
}

void GamePlayGui::ShowPrestige() {
  const int isChoiceBased = Preferences::Instance().is_prestige_choice_based;
  if (isChoiceBased == 0) OpenPrestigePanel();
  if (isChoiceBased == 1) prestigePanel[1]->ShowPrestigeButton();
}

// The whole stack is emptied first, since ShowPopUp would drop the panel if another were still
// open. The tunable doubles as the array index, and at() throws for a value other than 0 or 1.
void GamePlayGui::OpenPrestigePanel() {
  while (TopPanel()) HidePopUp();
  ShowPopUp(*prestigePanel.at(Preferences::Instance().is_prestige_choice_based));
  MediumHaptic();
}

void GamePlayGui::LevelUpButtonClick() {
  ShowPopUp(*levelUpPanel);
  // Instance() is empty once the tutorial is over, so the button must work without it.
  if (const auto& tutorial = GameTutorial::Instance()) tutorial->TutorialLevelUpButtonClick();
  MediumHaptic();
  SoundManager::Instance()->PlaAllPanelOpenSound();
}

void GamePlayGui::ShowSettingsRows() const {
  const Preferences& tunables = Preferences::Instance();
  uiSoundTabAndroid->SetActive(tunables.is_uiSound_add == 1);
  vipSubscriptionTabAndroid->SetActive(tunables.is_vip_subscription_active == 1);
  termAndPolicyTextAndroid->SetActive(tunables.is_vip_subscription_active == 1);
}

void GamePlayGui::SettingsButtonClick() {
  ShowPopUp(*androidSettingPanel);
  MediumHaptic();
  SoundManager::Instance()->PlaAllPanelOpenSound();
}

}  // namespace pelvaro
