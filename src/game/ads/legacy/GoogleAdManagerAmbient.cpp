// The ads of the legacy AdMob manager that nobody asks for: the banner and the app-open ad.

#include "game/ads/legacy/AdsManager.h"
#include "game/ads/legacy/GoogleAdManager.h"
#include "game/ads/modules/AdText.h"
#include "game/core/DataManager.h"
#include "game/core/Preferences.h"

namespace pelvaro {

using namespace engine;

namespace {

// ShowAppOpenAd turns a loaded ad down once it is this old, even if the service would still show
// it.
constexpr std::chrono::hours kAppOpenLifetime{4};

/// For the events that call for no more than a line in the log.
void LogInPassing(const char* ad, const AdEvent& event) {
  using enum AdEvent::Type;
  if (event.type == Paid) Log::Info("Vesko Admob {} paid {}.", ad, DescribeValue(event.ad));
  if (event.type == Impression) Log::Info("Vesko Admob {} recorded an impression.", ad);
  if (event.type == Clicked) Log::Info("Vesko Admob {} was clicked.", ad);
  if (event.type == Displayed) Log::Info("Vesko Admob {} full screen content opened.", ad);
  if (event.type == Hidden) Log::Info("Vesko Admob {} full screen content closed.", ad);
}

}  // namespace

void GoogleAdManager::LoadBanner() {
  if (AdsManager::IsAdFree()) return;
  Log::Info("Vesko Admob Creating banner view");
  Service<AdMob>().CreateView(AdKind::Banner, _settings.adMobBanner, AdPosition::BottomCenter);
  Log::Info("Vesko Admob Loading banner ad.");
  ShowAdmobBanner();
}

void GoogleAdManager::OnBannerEvent(const AdEvent& event) {
  AdsManager& manager = *AdsManager::Instance();
  LogInPassing("Banner view", event);
  if (event.type == AdEvent::Type::Loaded) {
    Log::Info("Vesko Admob Banner view loaded an ad with response : {}", Describe(event.ad));
    // Only a banner that has really loaded hides the MAX one; until then the MAX banner is left as
    // it is.
    manager.HideMaxBanner();
    isAdmobBannerLoaded = true;
  } else if (event.type == AdEvent::Type::LoadFailed) {
    Log::Error("Vesko Admob Banner view failed to load an ad with error : {}", event.error);
    isAdmobBannerLoaded = false;
    // Brings a banner back after the failure, but only during gameplay; elsewhere a failed load
    // just clears the flag above.
    if (manager.isInGamePlay) manager.ShowBanner();
  }
}

void GoogleAdManager::LoadAppOpenAd() const {
  auto& adMob = Service<AdMob>();
  // The check decides nothing but the log line; the request below goes out either way.
  if (adMob.CanShow(_settings.adMobAppOpen)) Log::Info("Destroying app open ad.");
  Log::Info("Vesko Admob Loading app open ad.");
  adMob.Load(AdKind::AppOpen, _settings.adMobAppOpen);
}

// Runs the countdown that must end before an app-open ad may show. _appOpenFrequency holds the
// time left, not a fixed interval: from 30, with frames of 0.5, it reaches 0 on the 60th frame,
// which stops the timer, refills the value from the preference and opens the gate.
void GoogleAdManager::OnFrame() {
  if (!_startUpdateTimer) return;
  _appOpenFrequency -= Time::Delta();
  if (_appOpenFrequency > 0) return;
  _startUpdateTimer = false;
  _appOpenFrequency = Preferences::App_Open_Ad_Frequency.Get();
  _canShowAppOpen = true;
}

void GoogleAdManager::ShowAppOpenAdOnStart() {
  // The exchange sets the flag and hands back its old value, false on the first call only. Later
  // calls carry on from whatever time is left, as they do not refill it.
  if (std::exchange(_isFirstTimeAppOpen, true)) {
    _startUpdateTimer = true;
  } else {
    ShowAppOpenAd();
  }
}

void GoogleAdManager::ShowAppOpenAd() const {
  // Refusals on these two lines are silent, while a missing or expired ad below logs an error.
  // None of them requests a new ad.
  if (DataManager::AppOpenAllowed.Get() == 0 || !_canShowAppOpen) return;
  if (AdsManager::IsAdFree() || DataManager::RemoveAdsInAppBought.IsOn()) return;
  Log::Info("Vesko Admob Allowed");
  auto& adMob = Service<AdMob>();
  if (!adMob.CanShow(_settings.adMobAppOpen) || Time::Wall() >= _expireTime)
    return Log::Error("App open ad is not ready yet.");
  Log::Info("Showing app open ad.");
  adMob.Show(_settings.adMobAppOpen, "");
}

void GoogleAdManager::OnAppOpenEvent(const AdEvent& event) {
  using enum AdEvent::Type;
  LogInPassing("App open ad", event);
  switch (event.type) {
    case Loaded:
      Log::Info("Vesko Admob App open ad loaded with response : {}", Describe(event.ad));
      // Age counts from the load, not from the request: an ad loaded at 10:00 is refused from
      // 14:00 on.
      _expireTime = Time::Wall() + kAppOpenLifetime;
      _appOpenFrequency = Preferences::App_Open_Ad_Frequency.Get();
      _startUpdateTimer = true;
      return;
    case LoadFailed: Log::Error("App open ad failed to load an ad with error : {}", event.error); break;
    case DisplayFailed:
      Log::Error("Vesko Admob App open ad failed to open full screen content with error : {}", event.error);
      break;
    // Closing shuts the gate again, so another ad has to wait for a countdown, which restarts when
    // the reload below succeeds.
    case Hidden: _canShowAppOpen = false; break;
    default: return;
  }
  // Reached after a failed load, a failed display or a close. Loaded returns earlier, or each load
  // would set off the next.
  LoadAppOpenAd();
}

}  // namespace pelvaro
