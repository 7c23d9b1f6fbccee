/*
 * Loads and shows the AdMob rewarded ad and pays the reward once the ad has closed. Earning the
 * reward and closing the ad are separate events: the first starts AwaitClose, the second sets
 * _rewardConditionMet, which that routine watches. Success or failure is reported from the
 * routine, so the player is rewarded outside the ad. The next ad is requested some seconds after a
 * reward.
 */
#include "game/ads/modules/AdMobRewardedAd.h"

#include "engine/scene/Time.h"
#include "game/ads/modules/AdText.h"
#include "game/sdk/SDKLogs.h"

namespace pelvaro {

using namespace engine;

namespace {

// In scaled seconds, counted from the reward event and not from the start of the show.
constexpr double kCloseTimeout = 3;
constexpr double kReloadAfterReward = 5;

}  // namespace

void AdMobRewardedAd::ShowRewardedAd(CallBack rewardSuccess, CallBack noVideoAvailable) {
  // An ad closed without a reward leaves this set; carried over, it would let the next reward pay
  // without waiting for its close.
  _rewardConditionMet = false;
  if (Show("", std::move(rewardSuccess), std::move(noVideoAvailable)))
    SDKLogs::ShowMessage("SDK~AdMob Rewarded Ad Displayed");
}

void AdMobRewardedAd::Load() {
  if (!HasUnit()) return;
  holdsAd = false;
  Log::Info("Loading the rewarded ad.");
  RequestAd();
  SDKLogs::ShowMessage("SDK~AdMob Rewarded Requested");
}

bool AdMobRewardedAd::IsAvailable() const {
  if (!HasUnit()) return false;
  // Tells two misses apart in the tracking: no ad loaded since the last request, and a loaded one
  // that the network will not show.
  if (!holdsAd) {
    SDKLogs::ShowMessage("SDK~AdMob Rewarded No Ad Instance");
    TrackNoAd("rewardedAd_null");
    return false;
  }
  if (Network().CanShow(unit)) return true;
  TrackNoAd();
  SDKLogs::ShowMessage("SDK~AdMob Rewarded No Ad Available");
  return false;
}

void AdMobRewardedAd::Handle(const AdEvent& event) {
  using enum AdEvent::Type;
  switch (event.type) {
    case Loaded:
      Log::Info("Rewarded ad loaded with response : {}", Describe(event.ad));
      return SDKLogs::ShowMessage(
          "SDK~AdMob Rewarded Ad Loaded: NetworkName-> Placement->{} NetworkPlacement->AdMob adUnitId->{}",
          Format(), unit);
    case LoadFailed:
      Log::Error("Rewarded ad failed to load an ad with error : {}", event.error);
      return SDKLogs::ShowMessage("SDK~Rewarded Ad Load Failed: {}", event.error);
    case Displayed: return SDKLogs::ShowMessage("Rewarded ad full screen content opened.");
    case DisplayFailed:
      SDKLogs::ShowError("AdMob Rewarded ad failed to open full screen content with error : {}", event.error);
      return SDKLogs::ShowMessage("SDK~Admob Rewarded Ad Failed To Display : {}", event.error);
    case Impression:
      Log::Info("Rewarded ad recorded an impression.");
      return SDKLogs::ShowMessage("SDK~AdMob Rewarded Ad Impression Recorded : {}", Describe(event.ad));
    case Paid:
      Log::Info("AdMob Rewarded ad paid {}.", DescribeValue(event.ad));
      return SDKLogs::ShowMessage("SDK~AdMob Rewarded Ad Revenue Paid : {}", DescribeValue(event.ad));
    case Clicked:
      Log::Info("AdMob Rewarded ad was clicked.");
      return SDKLogs::ShowMessage("SDK~AdMob Rewarded Ad Clicked : {}", unit);
    case RewardEarned: return OnRewardEarned(event);
    case Hidden:
      SDKLogs::ShowMessage("Rewarded ad full screen content closed. rewarding to user");
      // Only sets the flag; the paying is done by AwaitClose.
      _rewardConditionMet = true;
      return SDKLogs::ShowMessage("SDK~Admob Rewarded Ad Hidden : {}", Describe(event.ad));
  }
}

void AdMobRewardedAd::OnRewardEarned(const AdEvent& event) {
  Track(GaAdAction::RewardReceived, kNetwork, Format());
  SDKLogs::ShowMessage("SDK~AdMob Rewarded Ad waiting OnAdFullScreenContentClosed then will give reward.");
  // If the close was reported before the reward, the flag is already set and the routine succeeds
  // without waiting.
  StartRoutine(AwaitClose());
  After(kReloadAfterReward, [this] { Load(); });
  Log::Info("Rewarded ad rewarded the user. Type: {}, amount: {}.", event.rewardType, event.rewardAmount);
}

Routine AdMobRewardedAd::AwaitClose() {
  // With a reward at 100 the deadline is 103: a close at 101.2 ends the wait on the next frame and
  // pays, while no close by 103 ends in Fail.
  const double deadline = Time::Scaled() + kCloseTimeout;
  while (!_rewardConditionMet && Time::Scaled() < deadline) co_await NextFrame();
  // Tests the flag and not the clock, so a close that lands in the very frame of the deadline
  // still pays.
  if (_rewardConditionMet) {
    Succeed();
    SDKLogs::ShowMessage("SDK~AdMob Rewarded Ad reward given to user : {}", unit);
  } else {
    Fail();
    SDKLogs::ShowMessage("SDK~AdMob Rewarded Ad timeout waiting close; no reward.");
  }
  _rewardConditionMet = false;
}

}  // namespace pelvaro
