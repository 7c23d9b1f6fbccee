/*
 * Supplies the interstitial's part of the full-screen cycle: the load request, the availability
 * check and the log lines. ShowInterstitial goes through the base Show, which asks IsAvailable
 * and, on a no, calls Load. The outcome of a shown ad comes later, through MaxFullScreenAd's event
 * handling.
 */
#include "game/ads/modules/InterstitialAdMax.h"

#include "game/ads/modules/AdText.h"
#include "game/sdk/SDKLogs.h"

namespace pelvaro {

void InterstitialAdMax::ShowInterstitial(InterstitialPlacementName name, CallBack success, CallBack fail) {
  // True means only that the network was asked to show the ad; the success callback waits for
  // Hidden.
  if (Show(NameOf(name), std::move(success), std::move(fail)))
    SDKLogs::ShowMessage("SDK~Interstitial Show Ad");
}

void InterstitialAdMax::Load() {
  if (!HasUnit()) return;
  RequestAd();
  SDKLogs::ShowMessage("SDK~Interstitial Requested");
}

bool InterstitialAdMax::IsAvailable() const {
  // HasUnit has already tracked a missing unit, so a refusal is reported once.
  if (!HasUnit()) return false;
  if (Network().CanShow(unit)) return true;
  TrackNoAd();
  SDKLogs::ShowMessage("SDK~Interstitial No Ad Available");
  return false;
}

void InterstitialAdMax::LogEvent(const AdEvent& event) const {
  using enum AdEvent::Type;
  switch (event.type) {
    case Loaded: return SDKLogs::ShowMessage("SDK~Interstitial Ad Loaded : {}", Describe(event.ad));
    case LoadFailed: return SDKLogs::ShowMessage("SDK~Interstitial Ad Load Failed : {}", event.error);
    case DisplayFailed:
      return SDKLogs::ShowMessage("SDK~Interstitial Ad Failed to Display : {}", Describe(event.ad));
    case Clicked: return SDKLogs::ShowMessage("SDK~Interstitial Ad Clicked");
    case Hidden: return SDKLogs::ShowMessage("SDK~Interstitial Ad Hidden : {}", Describe(event.ad));
    case Paid: return SDKLogs::ShowMessage("SDK~Interstitial Ad RevenuePaid : {}", event.ad.unit);
    default: return;
  }
}

}  // namespace pelvaro
