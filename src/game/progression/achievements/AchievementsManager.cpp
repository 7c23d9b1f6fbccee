/*
 * Hands progress reports from the event to the matching rows and runs the achievements popup.
 * OnStart subscribes and sets up the rows, OnDisable ends the subscription, and a row that reaches
 * its goal lights the icon and may start the banner.
 */
#include "game/progression/achievements/AchievementsManager.h"

#include "game/core/EventManagerScript.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/progression/achievements/AchievementUiTab.h"
#include "game/progression/rewards/FreeGemsTimer.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

void AchievementsManager::OnCreate() {
  if (ClaimInstance()) mainAchievementButton->SetActive(Preferences::Instance().is_achievements > 0);
}

void AchievementsManager::OnStart() {
  EventManagerScript::OnAchievementComplete().Subscribe(*this, &AchievementsManager::IsAchievementCompleted);
  for (int id = 0; const auto& row : achievementUiTabs) {
    // A row's place in the list is its id, so reordering the list gives rows other tunable entries
    // and other stored bar values.
    row->SetUp(id++);
    if (row->IsClaimable()) availableIcon->SetActive(true);
  }
}

void AchievementsManager::OnDisable() { EventManagerScript::OnAchievementComplete().Unsubscribe(*this); }

void AchievementsManager::IsAchievementCompleted(AchievementType type, int value) {
  using enum AchievementType;
  const bool risesInSteps = type == Gems || type == Tokens || type == BuildingGems;
  for (const auto& row : achievementUiTabs) {
    if (row->goal.achievementType != type || row->IsAchieved()) continue;
    // Shown before the goal is tested, so that a report short of the target still moves the bar.
    row->ShowProgress(value);
    // With a target of 100, a Gems total of 130 passes; with a target of 5, a Level report of 6
    // does not.
    if (risesInSteps ? value < row->goal.target : value != row->goal.target) continue;
    scrollPanel->SetNormalisedPosition(1);
    row->UpdateData();
    availableIcon->SetActive(true);
    // Activating the banner is what plays it, and it stays off while the main button is hidden.
    achievementCompleteTab->SetActive(mainAchievementButton->IsActiveSelf());
  }
}

void AchievementsManager::ActiveAchievementPanel() {
  GamePlayGui& gui = *GamePlayGui::Instance();
  availableIcon->SetActive(false);
  gui.ShowPopUp(*AchievementPanel);
  gui.freeGemsManager->freeGemsTab->SetActive(false);
  SoundManager::Instance()->PlaAllPanelOpenSound();
  vibrationManager::vibration(5, ImpactFeedback::Medium);
  scrollPanel->SetNormalisedPosition(1);
}

void AchievementsManager::HideAchievementPanel() {
  GamePlayGui::Instance()->ActiveFreeGemsTab();
  AchievementPanel->ClosePanel();
  SoundManager::Instance()->PlaAllPanelCloseSound();
  vibrationManager::vibration(2, ImpactFeedback::Light);
}

void AchievementsManager::AfterPrestige() const {
  for (const auto& row : achievementUiTabs) row->AfterPrestige();
}

}  // namespace pelvaro
