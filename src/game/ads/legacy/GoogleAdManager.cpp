/*
 * Drives AdMob for the legacy ad layer, from adapter consent through loading and showing to
 * booking what an ad paid. OnStart waits, sets the consents and calls Initialize; OnInitialized
 * then registers the listeners and starts the first loads. Events come back through Listen to the
 * handler for their kind. Interstitials and rewarded videos work on flags and revenues held by
 * AdsManager, so that manager must exist by the time their events arrive, and a paid ad can change
 * which network it prefers next.
 */
#include "game/ads/legacy/GoogleAdManager.h"

#include "game/ads/legacy/AdsManager.h"
#include "game/ads/legacy/LegacyAdReports.h"
#include "game/ads/legacy/LegacyAdTimes.h"
#include "game/ads/modules/AdText.h"
#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"

namespace pelvaro {

using namespace engine;
using namespace legacy_times;

namespace {

// One setting handed to SetAdapterConsent before AdMob starts; the rows of the table below are
// sent in order.
struct AdapterConsent {
  const char* network;
  const char* key;
  const char* value;
};
constexpr AdapterConsent kAdapterConsents[] = {{"AppLovin", "consent", "true"},
                                               {"AppLovin", "do_not_sell", "true"},
                                               {"ironSource", "consent", "true"},
                                               {"ironSource", "do_not_sell", "true"},
                                               {"InMobi", "gdpr_consent_available", "true"},
                                               {"InMobi", "gdpr", "1"},
                                               {"Other", "gdpr.consent", "true"}};

// Held through Slot instead of in the manager, so a second instance finds initialization already
// begun.
struct ThisRun {
  bool hasBegunInitializing = false;
};

/// Reports what an ad paid, and whether its eCPM is up on the last of its kind.
void BookRevenue(const AdInfo& ad, const char* kind, double& ecpm, AdsManager::Revenues& revenues) {
  // eCPM is revenue per thousand impressions: 0.012 gives 12, which after an earlier 10 is
  // reported as admob_high_inter. An equal value counts as low.
  const double newEcpm = ad.revenue * 1000;
  legacy_reports::OnAdRevenuePaidEventAdmob(ad);
  legacy_reports::Log_Ecpm_Events(fmt::format("admob_{}_{}", ecpm < newEcpm ? "high" : "low", kind));
  // Replaced only after the comparison above, which needs the previous value.
  ecpm = newEcpm;
  revenues.adMob = ad.revenue;
  AdsManager::Instance()->SaveRevenues();
}

}  // namespace

void GoogleAdManager::OnCreate() {
  if (!Instance()) TakeInstance();
  // Swapped before anything listens or loads, so events are matched against the same units that
  // are requested. Banner and app-open units are not replaced.
  if (_settings.useAdMobTestUnits) {
    _settings.adMobInterstitial = _settings.adMobTestInterstitial;
    _settings.adMobRewarded = _settings.adMobTestRewarded;
  }
  _listening.push_back(Service<AdMob>().OnAppStateChanged([this](AppState state) {
    Log::Info("App State changed to : {}", state == AppState::Foreground ? "Foreground" : "Background");
    if (state == AppState::Foreground) ShowAppOpenAd();
  }));
  if (const auto& abTesting = FirebaseAbTesting::Instance()) {
    Preferences::App_Open_Ad_Frequency.Set(abTesting->gameData.app_open_ad_frequency);
  }
}

void GoogleAdManager::OnStart() {
  After(kAdMobStartDelay, [this] {
    // Consents go in before Initialize, so the adapters can find them when they start.
    for (const auto& [network, key, value] : kAdapterConsents)
      Service<AdMob>().SetAdapterConsent(network, key, value);
    Initialize();
  });
}

void GoogleAdManager::Initialize() {
  if (std::exchange(Slot<ThisRun>().hasBegunInitializing, true)) return;
  Log::Info("Google Mobile Ads Initializing.");
  // The callback may come after this object is gone, so it holds a Ref and tests it before the
  // call.
  Service<AdMob>().Initialize([self = Ref(*this)](const std::vector<AdapterStatus>& adapters) {
    if (self) self->OnInitialized(adapters);
  });
}

void GoogleAdManager::OnInitialized(const std::vector<AdapterStatus>& adapters) {
  if (adapters.empty()) {
    // An empty list counts as failure; clearing the flag lets a later Initialize try again.
    Slot<ThisRun>().hasBegunInitializing = false;
    return Log::Error("Google Mobile Ads initialization failed.");
  }
  for (const auto& [name, ready] : adapters)
    Log::Info("Vesko Adapter {} is {}", name, ready ? "Ready" : "NotReady");
  Log::Info("Google Mobile Ads initialization complete.");
  // Listeners come before the loads whose results they receive, and are registered even when ads
  // are removed.
  Listen(AdKind::Interstitial, _settings.adMobInterstitial, &GoogleAdManager::OnInterstitialEvent);
  Listen(AdKind::Rewarded, _settings.adMobRewarded, &GoogleAdManager::OnRewardedEvent);
  Listen(AdKind::Banner, _settings.adMobBanner, &GoogleAdManager::OnBannerEvent);
  Listen(AdKind::AppOpen, _settings.adMobAppOpen, &GoogleAdManager::OnAppOpenEvent);
  if (DataManager::RemoveAds.Get() > 0) return;

  LoadInterstitialAd();
  LoadRewardedAd();
  LoadBanner();
  LoadAppOpenAd();
  if (!_settings.openAdInspector) return;
  Log::Info("Vesko Opening ad Inspector.");
  Service<AdMob>().OpenInspector([](const std::string& error) {
    if (error.empty()) return Log::Info("Vesko Ad Inspector opened successfully.");
    Log::Info("Vesko Ad Inspector failed to open with error: {}", error);
  });
}

void GoogleAdManager::Listen(AdKind kind, const std::string& unit,
                             void (GoogleAdManager::*handle)(const AdEvent&)) {
  _listening.push_back(Service<AdMob>().Listen(kind, [this, unit, handle](const AdEvent& event) {
    if (event.ad.unit == unit) (this->*handle)(event);
  }));
}

void GoogleAdManager::LoadInterstitialAd() {
  // The loaded test comes first, so the loading flag is not raised while an ad is in stock, when
  // no load would follow to lower it.
  if (veskoAdmobFSLoaded || std::exchange(_admobFsLoading, true)) return;
  Log::Info("Vesko admob Loading the interstitial ad.");
  Service<AdMob>().Load(AdKind::Interstitial, _settings.adMobInterstitial);
}

void GoogleAdManager::ShowInterstitialAfterWarning() {
  AdsManager::Instance()->StartAdTimer();
  After(kWarningBeforeInterstitial, [this] { ShowAdmobInterstitialAd(); });
}

void GoogleAdManager::ShowAdmobInterstitialAd() const {
  auto& adMob = Service<AdMob>();
  if (!adMob.CanShow(_settings.adMobInterstitial))
    return Log::Error("vesko admob Interstitial ad is not ready yet.");
  Log::Info("vesko admob Showing interstitial ad.");
  adMob.Show(_settings.adMobInterstitial, "");
}

void GoogleAdManager::OnInterstitialEvent(const AdEvent& event) {
  using enum AdEvent::Type;
  AdsManager& manager = *AdsManager::Instance();
  const auto& economy = GameManager::Instance();
  switch (event.type) {
    case LoadFailed:
      Log::Error("vesko admob interstitial ad failed to load an ad with error : {}", event.error);
      _admobFsLoading = false;
      // Hands the request to MAX, which shows an ad from stock or starts loading one.
      return manager.ShowInterstitialMax();
    case Loaded:
      Log::Info("vesko admob Interstitial ad loaded with response : {}", Describe(event.ad));
      veskoAdmobFSLoaded = true;
      _admobFsLoading = false;
      // Until the first automatic interstitial has come due, a loaded ad stays in stock; after
      // that, a load leads straight to the warning and the show.
      if (economy && economy->currentLevel >= Preferences::Instance().interstitial_first_level &&
          manager.interShownFirstTime) {
        ShowInterstitialAfterWarning();
      }
      return;
    case Paid:
      // Booking a zero payment would replace the last real figure and tilt PrefersMax towards MAX.
      if (event.ad.revenue <= 0) return;
      Log::Info("Vesko admob Interstitial ad paid {}.", DescribeValue(event.ad));
      return BookRevenue(event.ad, "inter", manager.ecpmInter, manager.interRevenue);
    case Hidden: Log::Info("Vesko admob Interstitial Ad full screen content closed."); break;
    case DisplayFailed:
      Log::Error("Vesko admob Interstitial ad failed to open full screen content with error : {}",
                 event.error);
      break;
    default: return;
  }
  // Closing and failing to show both end the request. With oneCallOnly left up,
  // ShowInterstitialAdmob would ignore later requests; with the loaded flag left up,
  // LoadInterstitialAd would not fetch another ad.
  veskoAdmobFSLoaded = manager.oneCallOnly = false;
  manager.EndAdTimer();
}

void GoogleAdManager::LoadRewardedAd() const {
  if (veskoAdmobRvLoaded) return;
  Log::Info("Loading the Vesko Admob rewarded ad.");
  Service<AdMob>().Load(AdKind::Rewarded, _settings.adMobRewarded);
}

bool GoogleAdManager::ShowRewardedAdAdmob() const {
  auto& adMob = Service<AdMob>();
  if (!adMob.CanShow(_settings.adMobRewarded)) return false;
  // Raised before the show, because RunAutomaticInterstitial holds back while it is up.
  AdsManager::Instance()->isRvShowing = true;
  adMob.Show(_settings.adMobRewarded, "");
  return true;
}

void GoogleAdManager::OnRewardedEvent(const AdEvent& event) {
  using enum AdEvent::Type;
  AdsManager& manager = *AdsManager::Instance();
  switch (event.type) {
    case LoadFailed:
      // No retry is scheduled here; another attempt can come when AdsManager finds a MAX load
      // overdue.
      return Log::Error("Vesko Admob Rewarded ad failed to load an ad with error : {}", event.error);
    case Loaded:
      Log::Info("Vesko Admob Rewarded ad loaded with response : {}", Describe(event.ad));
      veskoAdmobRvLoaded = manager.isAdLoaded = true;
      return;
    case Displayed:
      Log::Info("Vesko Admob Rewarded ad full screen content opened.");
      return SoundManager::PauseAudioForAd();
    case Paid:
      if (event.ad.revenue <= 0) return;
      Log::Info("Vesko Admob Rewarded ad paid {} network is {}.", DescribeValue(event.ad), event.ad.network);
      return BookRevenue(event.ad, "rv", manager.ecpmRv, manager.rVRevenue);
    case RewardEarned:
      Log::Info("Vesko Admob Rewarded ad rewarded the user. Type: {}, amount: {}.", event.rewardType,
                event.rewardAmount);
      // The reward is only noted here and is paid in EndRewardedShow, once the ad has closed.
      _rewardInitialized = true;
      manager.isRvShowing = false;
      return;
    case DisplayFailed:
      Log::Error("Vesko Admob Rewarded ad failed to open full screen content with error : {}", event.error);
      [[fallthrough]];
    case Hidden:
      veskoAdmobRvLoaded = false;
      // The outcome is copied into the closure because the event is only borrowed for this call:
      // Hidden passes true, DisplayFailed false.
      After(0, [this, wasOpened = event.type == Hidden] { EndRewardedShow(wasOpened); });
      return;
    default: return;
  }
}

void GoogleAdManager::EndRewardedShow(bool wasOpened) {
  AdsManager& manager = *AdsManager::Instance();
  manager.isAdLoaded = manager.isRvShowing = false;
  manager.EndAdTimer();
  // Sound was paused when the ad was displayed, so it is resumed only if the ad did open.
  if (wasOpened) {
    SoundManager::ResumeAudioAfterAd();
    // Reads and clears the note together, so a reward is paid once and does not carry over to the
    // next video.
    if (std::exchange(_rewardInitialized, false)) manager.OnRewardedAdFinished();
    Log::Info("Vesko Admob Rewarded ad full screen content closed.");
  }
  // Comes after both stock flags are lowered, so the buttons are disabled until another video has
  // loaded.
  manager.CheckButtonsStatus();
  After(kAdMobRewardedReloadDelay, [this] { LoadRewardedAd(); });
}

}  // namespace pelvaro
