/*
 * Drives one achievement row from two stored flags, achieved and claimed, which together decide
 * what ShowState puts on screen. AchievementsManager sends progress through ShowProgress and calls
 * UpdateData once the goal is met; a tap then leads to ClaimReward, and AfterPrestige clears both
 * flags. Methods that change a flag call ShowState afterwards, since the widgets do not follow the
 * flags by themselves.
 */
#include "game/progression/achievements/AchievementUiTab.h"

#include "engine/scene/Random.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/GameManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kMoveToEndSeconds = 3;

}  // namespace

void AchievementUiTab::SetUp(int id) {
  // The id comes first because FillBarValue, read at the end, builds its stored key from it.
  _dataId = id;
  goal.SetReward(id);
  goal.SetTarget(id);
  description->SetText(Caption([this] { return goal.Description(); }));
  tokenText->SetText(fmt::format("x{}", goal.reward));
  numberOfAchievementsText->SetText(fmt::format("{}/{}", IsAchieved() ? goal.target : 0, goal.target));
  fillBar->SetFill(IsAchieved() ? 1 : FillBarValue().Get());
}

void AchievementUiTab::OnCreate() {
  claimButton->OnClick(*this, &AchievementUiTab::ClaimReward);
  if (Claimed().IsOn()) {
    Log::Info("Claimed. ");
    Owner().BringToFront();
  } else if (IsAchieved()) {
    Owner().SetSiblingIndex(0);
  }
  ShowState();
  Log::Info("android");
}

void AchievementUiTab::ShowState() {
  const bool claimed = Claimed().IsOn();
  claimButton->SetInteractable(IsClaimable());
  claimButton->SetActive(!claimed);
  exclamationMark->SetActive(!IsAchieved());
  tick->SetActive(IsAchieved());
  imageAfterClaiming->SetActive(claimed);
  achievedText->SetActive(claimed);
  numberOfAchievementsText->SetActive(!claimed);
  fillBar->Owner().Parent()->SetActive(!claimed);

  // Without this stop a pending blink could light a row that has just been claimed.
  _nextBlink.Stop();
  shinyEffect->SetEnabled(false);
  if (IsClaimable()) _nextBlink = After(Random().Range(0, 4), [this] { SetShine(true); });
}

void AchievementUiTab::SetShine(bool on) {
  shinyEffect->SetEnabled(on);
  // Each call books the opposite one, so the shine alternates until ShowState stops the job.
  _nextBlink = After(Random().Range(3, 7), [this, on] { SetShine(!on); });
}

void AchievementUiTab::ShowProgress(int value) {
  numberOfAchievementsText->SetText(fmt::format("{}/{}", value, goal.target));
  // Three of four gives 0.75, where integer division would give 0; a target of 0 leaves the bar
  // empty.
  SetFillAmount(goal.target == 0 ? 0 : static_cast<float>(value) / static_cast<float>(goal.target));
}

void AchievementUiTab::SetFillAmount(float fill) {
  fillBar->SetFill(fill);
  FillBarValue().Set(fillBar->Fill());
}

void AchievementUiTab::UpdateData() {
  Achieved().Set(1);
  Owner().SetSiblingIndex(0);
  ShowState();
}

void AchievementUiTab::ClaimReward() {
  // A second tap finds the row claimed and pays nothing.
  if (!IsClaimable()) return;
  Claimed().Set(1);
  ShowState();
  After(kMoveToEndSeconds, [this] { Owner().BringToFront(); });
  GameManager::Instance()->UpdateDiamonds(goal.reward);
  GameManager::Instance()->SaveData();
  AnalyticEvents::Log_Achievement_getEvent(goal.TypeName() + std::to_string(goal.target));
}

void AchievementUiTab::AfterPrestige() {
  SetFillAmount(0);
  Achieved().Set(0);
  Claimed().Set(0);
  ShowState();
  Log::Info("Not Achived or not Claimed. ");
}

}  // namespace pelvaro
