// The main screen's ways into the shop and the offers.

#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/offers/limited/LimitedOfferManager.h"
#include "game/offers/limited/SecondLimitedOfferManager.h"
#include "game/offers/piggy/PiggyBankManager.h"
#include "game/offers/shop/ShopHeights.h"
#include "game/offers/shop/ShopPanel.h"
#include "game/offers/vip/VipUiHandler.h"
#include "game/progression/boosters/BoosterManager.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

// ShowPopUp may turn the shop away while another panel is open; the steps after it run all the
// same.
void GamePlayGui::OpenShop() {
  BoosterManager::Instance()->UpdateTimeWrapsValues();
  ShowPopUp(*shopPanel);
  vibrationManager::vibration(5, ImpactFeedback::Medium);
  CheckIsSecondLimitedOffer();
  vipUiHandler->OnVipClubPurchased();
}

void GamePlayGui::StoreButtonClick() {
  OpenShop();
  SoundManager::Instance()->PlayShopOpenSound();
}

void GamePlayGui::StoreCoinButtonClick() {
  StoreButtonClick();
  shopPanel->ScrollToPosition(ShopPanel::kCoins);
}

void GamePlayGui::StoreGemsButtonClick() {
  StoreButtonClick();
  shopPanel->ScrollToPosition(ShopPanel::kGems);
}

void GamePlayGui::StoreGemsGuideButtonClick() {
  gemBoosterGuidePanel->SetActive(false);
  // Lets the shop open over another panel. If the shop is already up the flag stays false, so
  // ShowPopUp returns early and leaves it in place for the scroll below.
  canShowStore = !shopPanel->IsActive();
  OpenShop();
  shopPanel->ScrollToPosition(ShopPanel::kEnd);
  BoosterManager::Instance()->ShopBoosterGuideActive(false);
  GameManager::Instance()->ShopBoosterGuideIsDone();
}

void GamePlayGui::ShowVipClub() { ShowPopUp(*vipClubPanel); }

void GamePlayGui::ShowPiggyBankPanel() {
  ShowPopUp(PiggyBankManager::Instance()->IsPiggyBankFull() ? *piggyBankCompletedPanel : *piggyBankPanel);
}

void GamePlayGui::ShowNewOfferButton() const {
  if (Preferences::Instance().useNewOffer == 0) return;
  piggyBank->SetActive(true);
  // The piggy bank needs just the tunable; the offers button also needs both stored purchase flags
  // to be off.
  if (!DataManager::RemoveAds.IsOn() && !DataManager::IsVipClubPurchased.IsOn())
    newOffersButton->SetActive(true);
}

void GamePlayGui::CheckIsSecondLimitedOffer() const {
  const bool firstTaken = LimitedOfferManager::IsLimitedOfferActived.IsOn();
  const bool firstOver = LimitedOfferManager::IsLimitedOfferExpire.IsOn();
  const bool secondTaken = SecondLimitedOfferManager::IsSecLimitedOfferActive.IsOn();
  const bool secondOver = SecondLimitedOfferManager::IsSecLimitedOfferActived.IsOn() ||
                          SecondLimitedOfferManager::IsSecLimitedOfferExpire.IsOn();
  const int hasSecond = Preferences::Instance().is_Sec_Limited_offer_active;

  // The order of the tests matters, as each one relies on those above having failed. With a second
  // offer configured, the first one over and the second taken, the height is kOneRunning; if the
  // second is not taken yet, the last test gives kSecondWindow.
  if (secondOver || (firstOver && hasSecond == 0)) return SetShopHeight(shop_height::kNoOffer);
  if (firstTaken && secondTaken) return SetShopHeight(shop_height::kBothRunning);
  if ((firstOver && secondTaken) || (firstTaken && hasSecond == 0))
    return SetShopHeight(shop_height::kOneRunning);
  // When no test matches, for instance when neither offer is taken or over, the height stays as it
  // was.
  if (hasSecond == 1 && (firstOver || firstTaken)) SetShopHeight(shop_height::kSecondWindow);
}

}  // namespace pelvaro
