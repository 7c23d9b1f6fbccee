/*
 * Loads, shows and reloads the AdMob interstitial. Load clears holdsAd, and the base class sets it
 * again when the ad arrives; availability needs both that flag and the network's consent. Closing
 * the ad counts as success and starts the next load, while a failed display is settled and
 * reloaded by the base class.
 */
#include "game/ads/modules/AdMobInterstitialAd.h"

#include "game/ads/modules/AdText.h"
#include "game/sdk/SDKLogs.h"

namespace pelvaro {

using engine::Log;

void AdMobInterstitialAd::ShowInterstitial(CallBack success, CallBack fail) {
  if (Show("", std::move(success), std::move(fail))) {
    SDKLogs::ShowMessage("SDK~AdMobInterstitial Show Ad");
  } else if (!unit.empty()) {
    Log::Error("AdMob Interstitial ad is not ready yet.");
  }
}

void AdMobInterstitialAd::Load() {
  if (!HasUnit()) return;
  // Cleared before the request, so the old ad is not offered while the new one is on its way.
  holdsAd = false;
  Log::Info("Loading the interstitial ad.");
  RequestAd();
  SDKLogs::ShowMessage("SDK~AdMob Interstitial Requested");
}

// Not a plain query: with a unit set, each call that finds no ad also tracks the miss, so polling
// it inflates that count.
bool AdMobInterstitialAd::IsAvailable() const {
  if (!HasUnit()) return false;
  if (holdsAd && Network().CanShow(unit)) return true;
  TrackNoAd();
  SDKLogs::ShowMessage("SDK~AdMob Interstitial No Ad Available");
  return false;
}

void AdMobInterstitialAd::Handle(const AdEvent& event) {
  using enum AdEvent::Type;
  switch (event.type) {
    case Loaded:
      Log::Info("Interstitial ad loaded with response : {}", Describe(event.ad));
      return SDKLogs::ShowMessage("SDK~adMob Interstitial Ad Loaded : {}", unit);
    case LoadFailed:
      Log::Error("interstitial ad failed to load an ad with error : {}", event.error);
      return SDKLogs::ShowMessage("SDK~AdMob Interstitial Ad Load Failed : {}", event.error);
    case Displayed: return Log::Info("Interstitial ad full screen content opened.");
    // Only logs, since HandleShared has already called Fail and Load; repeating them here would
    // request twice.
    case DisplayFailed:
      Log::Error("Interstitial ad failed to open full screen content with error : {}", event.error);
      return SDKLogs::ShowMessage("SDK~AdMob Interstitial Ad Failed to Display : {}", event.error);
    case Impression: return Log::Info("Interstitial ad recorded an impression.");
    case Paid:
      Log::Info("Interstitial ad paid {}.", DescribeValue(event.ad));
      return SDKLogs::ShowMessage("SDK~AdMob Interstitial Ad RevenuePaid : {}", unit);
    case Clicked:
      Log::Info("Interstitial ad was clicked.");
      return SDKLogs::ShowMessage("SDK~AdMob Interstitial Ad Clicked");
    case Hidden:
      Log::Info("Interstitial Ad full screen content closed.");
      // The success callback waits for the close, not for the display, and runs before the next ad
      // is requested.
      Succeed();
      Load();
      return SDKLogs::ShowMessage("SDK~AdMob Interstitial Ad Hidden : {}", unit);
    case RewardEarned: return;
  }
}

}  // namespace pelvaro
