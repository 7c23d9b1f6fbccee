/*
 * Moves the shop in and out of view, scrolls it to a section and switches its remove-ads entry.
 * Enabling starts the slide in; OuterExecution starts the slide out and closes the panel only when
 * that has ended. The two stored tweens, one for scrolling and one for leaving, are stopped on
 * disable so that neither acts on a shop that is already gone.
 */
#include "game/offers/shop/ShopPanel.h"

#include "game/ads/VeskoAdsManager.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/offers/shop/InAppManager.h"
#include "game/progression/boosters/BoosterManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.2f;
constexpr float kToGemsSeconds = 0.25f;
constexpr float kToCoinsSeconds = 0.4f;

}  // namespace

void ShopPanel::OnCreate() { InAppManager::Instance()->shopPanel = this; }

void ShopPanel::OnEnable() {
  RefreshRemoveAdsUi(DataManager::RemoveAds.IsOn() || DataManager::IsVipClubPurchased.IsOn());
  bg->SetEnabled(true);
  innerShopPanel->SetLocalPosition(outerPosition).Tween().LocalPosition(endingPosition, kSlideInSeconds);
}

void ShopPanel::OnDisable() {
  _scrolling.Kill();
  _leaving.Kill();
  // A guide that outlasted the shop would leave it unable to scroll.
  BoosterManager::Instance()->EndShopBoosterGuide();
}

void ShopPanel::OpenPanel() {
  BasePanel::OpenPanel();
  scrollRect->SetNormalisedPosition(1);
  AnalyticEvents::Log_shopOpen_shownEvent();
}

// Any position other than coins or gems jumps without a tween to 0, the opposite end from the 1
// that OpenPanel sets.
void ShopPanel::ScrollToPosition(int position) {
  _scrolling.Kill();
  if (position != kCoins && position != kGems) return scrollRect->SetNormalisedPosition(0);
  // The scroll starts from 1 wherever the view stood before. With a section at 0.4, a share of 0.5
  // gives 0.7. The section's place is asked for at each step, so a change of layout on the way is
  // followed.
  const auto scroll = [this, section = position == kGems ? gemLocation : coinLocation](float share) {
    scrollRect->SetNormalisedPosition(Lerp(1.0f, scrollRect->PositionWithAtTop(*section), share));
  };
  _scrolling =
      Tween().Value(0, 1, position == kGems ? kToGemsSeconds : kToCoinsSeconds, scroll).Ease(Easing::Linear);
}

void ShopPanel::OuterExecution() {
  // A second request during the slide is dropped, so the sound and the closing happen once.
  if (_leaving.IsRunning()) return;
  bg->SetEnabled(false);
  _leaving =
      innerShopPanel->Tween().LocalPosition(outerPosition, kSlideOutSeconds).Then([this] { ClosePanel(); });
  SoundManager::Instance()->PlayShopCloseSound();
}

void ShopPanel::RefreshRemoveAdsUi(bool adsRemoved) const {
  priceText->SetActive(!adsRemoved);
  activeText->SetActive(adsRemoved);
}

void ShopPanel::ShowRemoveAdsPanel() const {
  RefreshRemoveAdsUi(true);
  removeAdsPanel->SetActive(true);
  if (const auto& policy = VeskoAdsManager::Instance()) policy->AdsPurchased();
}

void ShopPanel::HideRemoveAdsPanel() {
  removeAdsPanel->SetActive(false);
  vibrationManager::vibration(3, ImpactFeedback::Light);
}

}  // namespace pelvaro
