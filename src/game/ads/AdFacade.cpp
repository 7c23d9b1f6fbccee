/*
 * Guards every ad request before it reaches the module that serves it. RequestAds creates the
 * modules in stages, as children of this object, and until then their references are empty, so
 * each path tests its reference along with the SDK's readiness, the settings or the removal of
 * ads. A show request that fails these tests runs its failure callback at once; otherwise the
 * module takes over both callbacks. RemoveAllAds ends the banner, the MRec and the interstitials
 * but leaves the rewarded modules in place.
 */
#include "game/ads/AdFacade.h"

#include <utility>

#include "engine/scene/Slot.h"
#include "game/ads/TryAppOpen.h"
#include "game/ads/modules/AdMobAds.h"
#include "game/ads/modules/AdMobInterstitialAd.h"
#include "game/ads/modules/AdMobRewardedAd.h"
#include "game/ads/modules/BannerAd.h"
#include "game/ads/modules/InterstitialAdMax.h"
#include "game/ads/modules/MRecAd.h"
#include "game/ads/modules/RewardedAdMax.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKPrefsHandler.h"
#include "game/sdk/SDKSettings.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kUnrewardedAdsDelay = 5;
constexpr double kRewardedAdsDelay = 1;
constexpr double kLaunchAppOpenTimeout = 8;

struct ClickState {
  bool adClicked = false;
};

const SDKSettings& Settings() { return SDKSettings::Instance(); }

// Hands the condition back, so that checks can be chained with && and only the first one that
// fails logs its warning.
bool Holds(bool condition, const char* warningWhenNot) {
  if (!condition) SDKLogs::ShowWarning("{}", warningWhenNot);
  return condition;
}

bool IsMaxReady(const char* warning = "MAX not initialized!") {
  return Holds(Service<MaxAds>().IsInitialized(), warning);
}

bool IsAdMobReady(const char* warning = "AdMob not initialized!") {
  return Holds(AdMobAds::IsInitialized(), warning);
}

template <class Module>
void DestroyModule(Ref<Module>& module) {
  // The reference is emptied before the object is destroyed, so the checks in this class see no
  // module from then on.
  if (module) std::exchange(module, nullptr)->Owner().SetActive(false).Destroy();
}

}  // namespace

bool& AdFacade::AdClicked() { return Slot<ClickState>().adClicked; }

Object& AdFacade::AddModuleObject(const std::string& typeName) const {
  return Owner().AddChild("SDK~" + typeName);
}

// Without MAX no module starts here, the AdMob ones included. The rewarded modules start 5 + 1 = 6
// seconds after the call, or after 1 second when ads are already removed, since the longer wait is
// then skipped.
Routine AdFacade::RequestAds() {
  _isAppOpenReady = false;
  SDKLogs::ShowMessage("Initializing Ads");
  if (!IsMaxReady()) co_return;
  if (!RemoveAd()) {
    StartAppOpen();
    co_await Seconds(kUnrewardedAdsDelay);
    // Asked again because ads may have been removed during the wait.
    if (!RemoveAd()) StartUnrewardedAds();
  }
  co_await Seconds(kRewardedAdsDelay);
  SDKLogs::ShowMessage("requesting after 10 seconds");
  const IDs& ids = Settings().gameIds;
  if (Settings().RewardedAdEnabled()) CreateSDKObject(_rewardedAd).Init(ids.RewardedVideoAdID);
  if (Settings().AdMobRewardedAdEnabled()) CreateSDKObject(_adMobRewardedAd).Init(ids.AdMobRewardedVideoAdID);
}

void AdFacade::StartAppOpen() {
  SDKLogs::ShowMessage(" App Open requesting in earlier");
  // With app-open ads disabled there is nothing to wait for, so this is ready at once; otherwise
  // the module's callback makes it so.
  _isAppOpenReady = !Settings().AdMobAppOpenAdEnabled();
  if (_isAppOpenReady) return;
  CreateSDKObject(_adMobAds).Init(Settings().gameIds.AdMobAppOpenAdID, [this] { _isAppOpenReady = true; });
}

void AdFacade::StartUnrewardedAds() {
  SDKLogs::ShowMessage("requesting after 5 seconds");
  const IDs& ids = Settings().gameIds;
  if (Settings().BannerAdEnabled()) CreateSDKObject(_bannerAd).Init(ids.BannerAdID);
  if (Settings().MRECAdEnabled()) CreateSDKObject(_mrecAd).Init(ids.MRECAdID);
  if (Settings().InterstitialAdEnabled()) CreateSDKObject(_interstitialAd).Init(ids.InterstitialAdID);
  if (Settings().AdMobInterstitialAdEnabled())
    CreateSDKObject(_admobInterstitialAd).Init(ids.AdMobInterstitialAdID);
}

// The caller says whether ads count as removed, so that one test serves both the ordinary
// requests, which pass RemoveAd, and the Max ones, which pass false.
bool AdFacade::HasInterstitial(bool removed) const {
  return IsMaxReady() && !removed && Settings().InterstitialAdEnabled() && _interstitialAd;
}

bool AdFacade::CanShowInterstitial(bool removed) const {
  return HasInterstitial(removed) && _interstitialAd->IsInterstitialAvailable();
}

void AdFacade::ShowInterstitialAd(InterstitialPlacementName placement, CallBack success, CallBack fail) {
  // The callbacks are moved only after this check, so `fail` is still whole when it has to run
  // here.
  if (!HasInterstitial(RemoveAd())) return RunIfGiven(fail);
  _interstitialAd->ShowInterstitial(placement, std::move(success), std::move(fail));
}

void AdFacade::ShowMaxInterstitialAd(InterstitialPlacementName placement, CallBack success, CallBack fail) {
  if (!HasInterstitial(false)) return RunIfGiven(fail);
  _interstitialAd->ShowInterstitial(placement, std::move(success), std::move(fail));
}

// The order matters: the module is asked only after its reference has been found set. Each call
// that answers false also logs the reason, which a caller that polls will repeat.
bool AdFacade::IsRewardedVideoAvailable() const {
  return IsMaxReady("MAX SDK not initialized!") &&
         Holds(Settings().RewardedAdEnabled(), "Rewarded ads are disabled in settings!") &&
         Holds(static_cast<bool>(_rewardedAd), "Rewarded ad object is null!") &&
         Holds(_rewardedAd->IsRewardedAvailable(), "Rewarded ad is not available!");
}

void AdFacade::ShowRewardedVideoAd(RewardedPlacementName placement, CallBack success, CallBack noVideo) {
  if (!IsMaxReady() || !Settings().RewardedAdEnabled() || !_rewardedAd) return RunIfGiven(noVideo);
  _rewardedAd->ShowRewardedAd(placement, std::move(success), std::move(noVideo));
}

// Does not test whether AdMob is initialized; both callers do that first. Its rewarded counterpart
// includes that test and ignores the removal of ads.
bool AdFacade::HasAdMobInterstitial() const {
  return !RemoveAd() && Settings().AdMobInterstitialAdEnabled() && _admobInterstitialAd;
}

bool AdFacade::IsAdMobInterstitialAdAvailable() const {
  return IsAdMobReady("SSK Log AdMob not initialized!") && HasAdMobInterstitial() &&
         _admobInterstitialAd->IsInterstitialAvailable();
}

void AdFacade::ShowAdMobInterstitialAd(CallBack success, CallBack fail) {
  if (!IsAdMobReady() || !HasAdMobInterstitial()) return RunIfGiven(fail);
  _admobInterstitialAd->ShowInterstitial(std::move(success), std::move(fail));
}

bool AdFacade::HasAdMobRewarded() const {
  return IsAdMobReady() && Settings().AdMobRewardedAdEnabled() && _adMobRewardedAd;
}

bool AdFacade::IsAdMobRewardedVideoAvailable() const {
  return HasAdMobRewarded() && _adMobRewardedAd->IsRewardedAvailable();
}

void AdFacade::ShowAdmobRewardedVideoAd(CallBack success, CallBack noVideo) {
  if (!HasAdMobRewarded()) return RunIfGiven(noVideo);
  _adMobRewardedAd->ShowRewardedAd(std::move(success), std::move(noVideo));
}

// Loads an AdMob ad only while MAX has none to show. When MAX has one, this returns without
// running `loaded`.
void AdFacade::InitAdMobInterstitialAdIfNotAvailable(CallBack loaded) {
  if (IsInterstitialAdAvailable()) {
    return SDKLogs::ShowMessage(
        "Max Interstitial Ad is available, AdMob Interstitial Ad will not be initialized.");
  }
  if (!_admobInterstitialAd) SDKLogs::ShowMessage("Initializing AdMob Interstitial Ad as a backfill.");
  // A module that exists already is kept and initialized again with the new callback.
  CreateSDKObject(_admobInterstitialAd).Init(Settings().gameIds.AdMobInterstitialAdID, std::move(loaded));
}

void AdFacade::InitAdMobRewardedAdIfNotAvailable(CallBack loaded) {
  if (IsRewardedVideoAvailable()) return;
  if (!_adMobRewardedAd) SDKLogs::ShowMessage("Initializing AdMob Rewarded Ad as a backfill.");
  CreateSDKObject(_adMobRewardedAd).Init(Settings().gameIds.AdMobRewardedVideoAdID, std::move(loaded));
}

void AdFacade::ActivateAppOpenOnSameSession() {
  // The exchange sets the flag and answers its old value, so later calls start no second routine.
  // The flag also keeps TryActivateStartupAppOpen from marking the first launch.
  if (!std::exchange(_sameSession, true)) StartRoutine(AwaitLaunchAppOpen());
}

Routine AdFacade::AwaitLaunchAppOpen() {
  SDKLogs::ShowMessage("Start waiting time app open ad");
  // The module is looked up afresh on each pass, since RequestAds may create it only after this
  // wait has begun.
  const auto isLoaded = [this] { return _adMobAds && _adMobAds->IsAppOpenAvailable(); };
  const double deadline = Time::Unscaled() + kLaunchAppOpenTimeout;
  while (!isLoaded() && Time::Unscaled() < deadline) co_await NextFrame();
  // Tested again because the loop also ends at the deadline, with nothing loaded.
  if (isLoaded()) _adMobAds->ShowAppOpenAd();
}

// Writes the mark once: a launch that finds it stored leaves it alone. Nothing is written either
// before the app-open module exists or while such ads are disabled.
void AdFacade::TryActivateStartupAppOpen() const {
  if (_sameSession || !_adMobAds || !Settings().AdMobAppOpenAdEnabled() ||
      TryAppOpen::HasLaunchedBefore.Exists())
    return;
  TryAppOpen::HasLaunchedBefore.Set(1);
  Store::Current().Flush();
}

bool AdFacade::HasBanner() const { return IsMaxReady() && Settings().BannerAdEnabled() && _bannerAd; }

void AdFacade::ShowBannerAd() const {
  if (HasBanner() && !RemoveAd()) _bannerAd->ShowBannerAd();
}

void AdFacade::HideBannerAd() const {
  if (HasBanner()) _bannerAd->HideBannerAd();
}

// Unlike showing, hiding and destroying must not depend on RemoveAd: RemoveAllAds sets that flag
// first and then calls this.
void AdFacade::DestroyBannerAd() const {
  if (HasBanner()) _bannerAd->DestroyBannerAd();
}

bool AdFacade::HasMRec() const { return IsMaxReady() && Settings().MRECAdEnabled() && _mrecAd; }

void AdFacade::ShowMRec() const {
  if (HasMRec() && !RemoveAd()) _mrecAd->ShowMRec();
}

void AdFacade::HideMRec() const {
  if (HasMRec()) _mrecAd->HideMRec();
}

void AdFacade::DestroyMRec() const {
  if (HasMRec()) _mrecAd->DestroyMRec();
}

// The flag is set before the pending requests are failed, so a failure callback that asks for
// another interstitial through ShowInterstitialAd or ShowAdMobInterstitialAd is refused rather
// than served by a module about to go. The stored value is for later launches, the field for this
// one.
void AdFacade::RemoveAllAds() {
  SDKPrefsHandler::SDKRemoveAd.Set(1);
  _removeAd = true;
  DestroyBannerAd();
  DestroyMRec();
  // A module that goes will never hear how its request ended.
  if (_interstitialAd) _interstitialAd->Fail();
  if (_admobInterstitialAd) _admobInterstitialAd->Fail();
  // The modules go last, because the calls above still need them.
  DestroyModule(_interstitialAd);
  DestroyModule(_mrecAd);
  DestroyModule(_admobInterstitialAd);
}

}  // namespace pelvaro
