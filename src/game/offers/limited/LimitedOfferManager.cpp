/*
 * Runs the first offer from launch to its end on two stored flags, taken and expired. At start
 * they decide between doing nothing, opening the window and resuming the seven days. Taking the
 * offer, resuming it or losing its window also prompts the second offer, which checks for itself
 * whether its own window may open.
 */
#include "game/offers/limited/LimitedOfferManager.h"

#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/offers/limited/SecondLimitedOfferManager.h"
#include "game/offers/shop/ShopHeights.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {
namespace {

void OfferTheSecond() { GamePlayGui::Instance()->secondLimitedOfferManager->SecLimitedOfferTimeStart(); }

}  // namespace

void LimitedOfferManager::OnStart() {
  if (IsLimitedOfferExpire.IsOn()) return;
  if (!IsLimitedOfferActived.IsOn()) {
    if (Preferences::Instance().is_Limited_offer_active == 1) OpenWindow(shop_height::kFirstWindow);
  } else if (ResumeRun()) {
    goldenLayerAfter24->Resume();
    OfferTheSecond();
  }
}

void LimitedOfferManager::GetLimitedOffer() {
  GameManager::Instance()->UpdateDiamonds(kGems);
  // The taken flag has to be set before OfferTheSecond, since SecLimitedOfferTimeStart opens
  // nothing until the first offer is taken or expired.
  IsLimitedOfferActived.Set(1);
  IsLimitedOfferExpire.Set(0);
  limitedOfferOneDay->Begin();
  goldenLayerAfter24->GoldenLayerTimerInitializer();
  BeginRun();
  OfferTheSecond();
  EventManagerScript::OnAchievementCompleted(AchievementType::LimitedOffer, 1);
}

void LimitedOfferManager::OnWindowRanOut() {
  IsLimitedOfferExpire.Set(1);
  OfferTheSecond();
}

void LimitedOfferManager::OnRunEnded() {
  IsLimitedOfferExpire.Set(1);
  goldenLayerAfter24->Stop();
}

void LimitedOfferManager::SetBenefits(bool on) {
  if (on) IsSpeedActive.Set(1);
  GameManager& economy = *GameManager::Instance();
  economy.tempLimitedOfferBoosterMultiplier = on ? kSpeedFactor : 1;
  economy.RefreshSpeed();
}

}  // namespace pelvaro
