/*
 * Moves the second offer through three stored flags: taken, run over and expired. At start an
 * expired offer stays quiet, a taken one resumes its run, and otherwise the window opens if the
 * first offer is past. The first offer calls the same check when it is taken, resumed or missed.
 */
#include "game/offers/limited/SecondLimitedOfferManager.h"

#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/offers/limited/LimitedOfferManager.h"
#include "game/offers/shop/ShopHeights.h"
#include "game/world/machines/MachineManagers.h"

namespace pelvaro {

void SecondLimitedOfferManager::OnStart() {
  if (IsSecLimitedOfferExpire.IsOn()) return;
  if (IsSecLimitedOfferActive.IsOn() && !IsSecLimitedOfferActived.IsOn()) {
    ResumeRun();
  } else {
    // Needed besides the calls from the first offer, because that one returns early at launch once
    // it has expired and then prompts nothing.
    SecLimitedOfferTimeStart();
  }
}

void SecondLimitedOfferManager::SecLimitedOfferTimeStart() {
  const bool firstIsPast =
      LimitedOfferManager::IsLimitedOfferExpire.IsOn() || LimitedOfferManager::IsLimitedOfferActived.IsOn();
  const bool isUntouched =
      !IsSecLimitedOfferActive.IsOn() && !IsSecLimitedOfferExpire.IsOn() && !IsSecLimitedOfferActived.IsOn();
  if (Preferences::Instance().is_Sec_Limited_offer_active == 1 && firstIsPast && isUntouched) {
    OpenWindow(shop_height::kSecondWindow);
  }
}

void SecondLimitedOfferManager::GetLimitedOffer() {
  IsSecLimitedOfferActive.Set(1);
  BeginRun();
}

void SecondLimitedOfferManager::OnRunEnded() {
  IsSecLimitedOfferActived.Set(1);
  IsSecLimitedOfferExpire.Set(1);
}

void SecondLimitedOfferManager::SetBenefits(bool on) {
  GameManager::Instance()->ActivateBadges(on);
  MachineManagers::Instance()->UpdateBulldozerMesh(on);
}

}  // namespace pelvaro
