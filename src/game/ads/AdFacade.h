#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "game/sdk/CallBack.h"
#include "game/sdk/Placements.h"

namespace pelvaro {

class AdMobAds;
class AdMobInterstitialAd;
class AdMobRewardedAd;
class BannerAd;
class InterstitialAdMax;
class MRecAd;
class RewardedAdMax;

/// The side of the SDK manager through which the game reaches every ad. It never throws: a request that
/// cannot be served answers false, or runs its failure callback before it returns. Otherwise one of the two
/// callbacks runs later, unless a newer request of the same kind replaces them.
class AdFacade : public engine::Component {
 public:
  /// Set by every show request and every click on an ad, so that coming back from one brings no app-open ad.
  static bool& AdClicked();

  bool IsInterstitialAdAvailable() const { return CanShowInterstitial(RemoveAd()); }
  void ShowInterstitialAd(InterstitialPlacementName placement, CallBack success, CallBack fail);
  // These two also serve a player whose ads are removed.
  bool IsMaxInterstitialAdAvailable() const { return CanShowInterstitial(false); }
  void ShowMaxInterstitialAd(InterstitialPlacementName placement, CallBack success, CallBack fail);

  bool IsRewardedVideoAvailable() const;
  void ShowRewardedVideoAd(RewardedPlacementName placement, CallBack success, CallBack noVideo);

  bool IsAdMobInterstitialAdAvailable() const;
  void ShowAdMobInterstitialAd(CallBack success, CallBack fail);
  bool IsAdMobRewardedVideoAvailable() const;
  void ShowAdmobRewardedVideoAd(CallBack success, CallBack noVideo);
  void InitAdMobInterstitialAdIfNotAvailable(CallBack loaded);
  void InitAdMobRewardedAdIfNotAvailable(CallBack loaded);

  /// Once in a run: shows an app-open ad if one loads within eight seconds.
  void ActivateAppOpenOnSameSession();
  /// Whether the first attempt to load an app-open ad is over, or there is none to load.
  bool IsAppOpenReady() const { return _isAppOpenReady; }
  /// Marks the first launch as having happened, unless an app-open ad was asked for in this run.
  void TryActivateStartupAppOpen() const;

  void ShowBannerAd() const;
  void HideBannerAd() const;
  void DestroyBannerAd() const;
  void ShowMRec() const;
  void HideMRec() const;
  void DestroyMRec() const;

  /// Whether ads are removed for this run. Rewarded videos stay.
  bool RemoveAd() const { return _removeAd; }
  void SetRemoveAd(bool removed) { _removeAd = removed; }
  /// For this and every later launch.
  void RemoveAllAds();

  /// No app-open ad shows while this is set.
  bool pauseAppOpen = false;

 protected:
  /// Makes the module a child named "SDK~" and its type, unless `module` holds one already.
  template <class T>
  T& CreateSDKObject(engine::Ref<T>& module) {
    if (!module) module = AddModuleObject(T::kTypeName).template Add<T>();
    return *module;
  }

  /// Starts the ad modules: app-open at once, the banner and interstitials after 5 s, videos 1 s later.
  engine::Routine RequestAds();

 private:
  engine::Object& AddModuleObject(const std::string& typeName) const;
  bool CanShowInterstitial(bool removed) const;
  bool HasInterstitial(bool removed) const;
  bool HasAdMobInterstitial() const;
  bool HasAdMobRewarded() const;
  bool HasBanner() const;
  bool HasMRec() const;
  void StartAppOpen();
  void StartUnrewardedAds();
  engine::Routine AwaitLaunchAppOpen();

  engine::Ref<AdMobAds> _adMobAds;
  engine::Ref<BannerAd> _bannerAd;
  engine::Ref<MRecAd> _mrecAd;
  engine::Ref<InterstitialAdMax> _interstitialAd;
  engine::Ref<RewardedAdMax> _rewardedAd;
  engine::Ref<AdMobInterstitialAd> _admobInterstitialAd;
  engine::Ref<AdMobRewardedAd> _adMobRewardedAd;
  bool _removeAd = false;
  bool _isAppOpenReady = false;
  bool _sameSession = false;
};

}  // namespace pelvaro
