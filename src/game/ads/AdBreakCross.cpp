/*
 * Keeps a shared flag in step with the component's enabling and disabling, so that the static
 * query needs no instance. Closing hides the offer, tells the ads manager if there is one, and
 * then tries an interstitial.
 */
#include "game/ads/AdBreakCross.h"

#include "game/ads/PanelCloseInterstitial.h"
#include "game/ads/VeskoAdsManager.h"

namespace pelvaro {
namespace {

struct OfferState {
  bool showing = false;
};

}  // namespace

bool AdBreakCross::AdBreakPanel() { return engine::Slot<OfferState>().showing; }

void AdBreakCross::CloseRemoveAdsPanel() {
  SetActive(false);
  if (const auto& policy = VeskoAdsManager::Instance()) policy->OnRemoveAdsPanelClosed();
  PanelCloseInterstitial::TryShow();
}

void AdBreakCross::OnEnable() { engine::Slot<OfferState>().showing = true; }

void AdBreakCross::OnDisable() { engine::Slot<OfferState>().showing = false; }

}  // namespace pelvaro
