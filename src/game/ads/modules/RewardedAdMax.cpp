/*
 * Supplies the rewarded video's load request, availability check and log lines to MaxFullScreenAd.
 * ShowRewardedAd hands both callbacks to the base Show. From there noVideoAvailable runs at once
 * if no ad is ready, or later if the display fails, and rewardSuccess runs when the Hidden event
 * is handled.
 */
#include "game/ads/modules/RewardedAdMax.h"

#include "game/ads/modules/AdText.h"
#include "game/sdk/SDKLogs.h"

namespace pelvaro {

void RewardedAdMax::ShowRewardedAd(RewardedPlacementName name, CallBack rewardSuccess,
                                   CallBack noVideoAvailable) {
  if (Show(NameOf(name), std::move(rewardSuccess), std::move(noVideoAvailable)))
    SDKLogs::ShowMessage("SDK~Rewarded Ad Displayed");
}

void RewardedAdMax::Load() {
  // Without a unit nothing is requested, and HasUnit warns and tracks the gap.
  if (HasUnit()) RequestAd();
}

bool RewardedAdMax::IsAvailable() const {
  if (!HasUnit()) return false;
  if (Network().CanShow(unit)) return true;
  // Reports the last load error, or the text "null" if no load has failed yet.
  TrackNoAd();
  return false;
}

void RewardedAdMax::LogEvent(const AdEvent& event) const {
  using enum AdEvent::Type;
  const AdInfo& ad = event.ad;
  switch (event.type) {
    case Loaded:
      return SDKLogs::ShowMessage(
          "SDK~Rewarded Ad Loaded: NetworkName->{} Placement->{} NetworkPlacement->{} adInfo->{}", ad.network,
          ad.placement, ad.networkPlacement, Describe(ad));
    case LoadFailed: return SDKLogs::ShowMessage("SDK~Rewarded Ad Load Failed: {}", event.error);
    case Clicked: return SDKLogs::ShowMessage("SDK~Rewarded Ad Clicked : {}", Describe(ad));
    case DisplayFailed: return SDKLogs::ShowMessage("SDK~Rewarded Ad Failed To Display : {}", Describe(ad));
    case Hidden: return SDKLogs::ShowMessage("SDK~Rewarded Ad Hidden : {}", Describe(ad));
    // This event is only logged; it neither runs a callback nor sends analytics.
    case RewardEarned: return SDKLogs::ShowMessage("SDK~Rewarded Ad Received Reward : {}", Describe(ad));
    case Paid: return SDKLogs::ShowMessage("SDK~Rewarded Ad Revenue Paid : {}", ad.unit);
    default: return;
  }
}

}  // namespace pelvaro
