/*
 * Words the time left on the VIP club's discount, and ends the discount by clearing its stored
 * flag when the countdown runs out.
 */
#include "game/offers/vip/VipOfferTimer.h"

#include "engine/ui/graphics/Label.h"
#include "game/core/DataManager.h"

namespace pelvaro {

std::string VipOfferTimer::GetRemainingTime() {
  const engine::ClockParts left = engine::SplitSeconds(Countdown().Remaining());
  return engine::Tr("DiscountExpires", left.hours, left.minutes, left.seconds);
}

void VipOfferTimer::CheckOnEnable() {
  if (!DataManager::IsVipClubPurchased.IsOn()) return;
  // Stops OnFrame from ticking and writing the label again.
  isAutoStart = false;
  timerText->SetText("");
}

void VipOfferTimer::OnTimeFinished() {
  timerText->SetText("");
  DataManager::IsDiscountedVipOfferValid.Set(0);
}

}  // namespace pelvaro
