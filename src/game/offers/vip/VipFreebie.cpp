/*
 * Runs the cycle of a free item: the stored wait ends, a club member claims, the item is granted
 * and a new wait of 24 hours begins. The subclasses differ only in what Grant gives.
 */
#include "game/offers/vip/VipFreebie.h"

#include "engine/ui/graphics/Label.h"
#include "game/core/GameManager.h"
#include "game/progression/boosters/BoosterManager.h"

namespace pelvaro {
namespace {

constexpr float kWaitSeconds = 86400;

}  // namespace

void VipFreebie::OnCreate() { freeButton->OnClick(*this, &VipFreebie::Claim); }

// The stored countdown alone says whether the wait is over: one that was never started has no time left.
void VipFreebie::OnEnable() {
  // The base restores the countdown, so this has to come before IsOver is asked.
  BaseTimer::OnEnable();
  isAutoStart = true;
  canClaim = Countdown().IsOver();
  CheckOnEnable();
}

void VipFreebie::CheckOnEnable() {
  const bool isFree = canClaim && DataManager::IsVipClubPurchased.IsOn();
  gemButton->SetActive(!isFree);
  freeButton->SetActive(isFree);
  timerText->SetActive(!canClaim);
}

void VipFreebie::Claim() {
  Grant();
  // Clears `canClaim`, which is why CheckOnEnable comes after it: the free button then gives way
  // to the gem button and the timer.
  StartTimer(kWaitSeconds);
  CheckOnEnable();
  GameManager::Instance()->SaveData();
}

void FreeInstantCashTimer::Grant() const { BoosterManager::Instance()->GiveFreeTimeWrap(); }
void FreeVipGemsTimer::Grant() const { GameManager::Instance()->UpdateDiamonds(kGems); }
void FreeX3BoosterTimer::Grant() const { BoosterManager::Instance()->GiveFreeSpeedBooster(kSlot); }
void FreeX5BoosterTimer::Grant() const { BoosterManager::Instance()->GiveFreeSpeedBooster(kSlot); }

}  // namespace pelvaro
