/*
 * Switches the free gems tab between a running countdown and a claimable reward. SetClaimable
 * keeps the flag, the stored state and the widgets in step, and is called on enabling, when the
 * wait ends and after a claim.
 */
#include "game/progression/rewards/FreeGemsTimer.h"

#include "game/core/GameManager.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr StoredInt kIsGemsCollect{"IsGemsCollect", 0};

}  // namespace

void FreeGemsTimer::OnEnable() {
  gemsTimer->SetText(Caption([this] { return GetRemainingTime(); }));
  _countdown.Restore();
  SetClaimable(_countdown.IsOver());
}

// By the next frame the player's level has been restored.
void FreeGemsTimer::OnStart() {
  After(0, [] { GamePlayGui::Instance()->ActiveFreeGemsTab(); });
}

void FreeGemsTimer::OnFrame() {
  // While gems are waiting to be claimed, the countdown is not ticked at all.
  if (canClaim || !_countdown.Tick()) return;
  SetClaimable(true);
  GamePlayGui::Instance()->ActiveFreeGemsTab();
}

void FreeGemsTimer::SetClaimable(bool claimable) {
  canClaim = claimable;
  // With the keys gone, a restart falls back on the initial duration of 0, so gems that were
  // earned but not taken are still claimable.
  if (claimable) ResetGemsTime();
  kIsGemsCollect.Set(claimable ? 0 : 1);
  freeText->SetActive(claimable);
  gemsTimer->SetActive(!claimable);
  rewardButton->SetInteractable(claimable);
}

void FreeGemsTimer::ButtonClick() {
  if (!canClaim) return;
  // The wait starts and canClaim falls before the gems are paid, so a second click pays nothing.
  _countdown.Start(kWaitSeconds);
  SetClaimable(false);
  freeGemsTab->SetActive(false);
  GameManager::Instance()->UpdateDiamonds(kGems);
  GameManager::Instance()->SaveData();
}

std::string FreeGemsTimer::GetRemainingTime() const {
  return FormatHoursMinutesSeconds(_countdown.Remaining());
}

void FreeGemsTimer::OnSaveMoment() {
  // Saving while claimable would write back the keys that SetClaimable has just deleted.
  if (!canClaim) _countdown.Save();
}

void FreeGemsTimer::OnReturn() {
  if (!canClaim) _countdown.Restore();
}

}  // namespace pelvaro
