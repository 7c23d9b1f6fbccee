#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/scene/Time.h"
#include "game/ads/legacy/LegacyAdSettings.h"
#include "platform/services/AdMob.h"

namespace pelvaro {

/// The AdMob half of the legacy ad layer. It serves `AdsManager`, and shows app-open ads by itself; those and
/// the banner are in GoogleAdManagerAmbient.cpp.
class GoogleAdManager : public engine::Component, public engine::Singleton<GoogleAdManager> {
 public:
  explicit GoogleAdManager(LegacyAdSettings settings) : _settings(std::move(settings)) {}

  void LoadInterstitialAd();
  void ShowInterstitialAfterWarning();
  void ShowAdmobInterstitialAd() const;
  void LoadRewardedAd() const;
  /// False when there is none to show.
  bool ShowRewardedAdAdmob() const;

  void ShowAdmobBanner() const { engine::Service<AdMob>().SetViewVisible(_settings.adMobBanner, true); }
  void HideBanner() const { engine::Service<AdMob>().SetViewVisible(_settings.adMobBanner, false); }
  /// The first call shows an app-open ad; each later one only starts the countdown to the next.
  void ShowAppOpenAdOnStart();

  bool veskoAdmobFSLoaded = false;
  bool veskoAdmobRvLoaded = false;
  bool isAdmobBannerLoaded = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Initialize();
  void OnInitialized(const std::vector<AdapterStatus>& adapters);
  void Listen(AdKind kind, const std::string& unit, void (GoogleAdManager::*handle)(const AdEvent&));
  void OnInterstitialEvent(const AdEvent& event);
  void OnRewardedEvent(const AdEvent& event);
  void EndRewardedShow(bool wasOpened);

  void LoadBanner();
  void OnBannerEvent(const AdEvent& event);
  void LoadAppOpenAd() const;
  void ShowAppOpenAd() const;
  void OnAppOpenEvent(const AdEvent& event);

  LegacyAdSettings _settings;
  std::vector<Listening> _listening;
  bool _admobFsLoading = false;
  bool _rewardInitialized = false;
  bool _isFirstTimeAppOpen = false;
  bool _startUpdateTimer = false;
  bool _canShowAppOpen = false;
  float _appOpenFrequency = 30;
  engine::Moment _expireTime;
};

}  // namespace pelvaro
