/*
 * Sets up the mediation service, restores the last revenues, and runs the banner, the app-open ad
 * and the frame check that leads to automatic interstitials. OnStart initializes the service,
 * whose callback calls ShowPopUp; that registers listeners, schedules the first loads and opens
 * the next scene. From then on, ad events come back through Listen to the handler for their kind.
 * Handlers and frame check share the flags for what is showing, which hold back further ads.
 */
#include "game/ads/legacy/AdsManager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "game/ads/legacy/GoogleAdManager.h"
#include "game/ads/legacy/LegacyAdTimes.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/screens/GameTutorial.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

using namespace engine;
using namespace legacy_times;

namespace {

constexpr StoredFloat kRvMaxRevenue{"RvMaxRevenue"};
constexpr StoredFloat kRvAdmobRevenue{"RvAdmobRevenue"};
constexpr StoredFloat kInterMaxRevenue{"InterMaxRevenue"};
constexpr StoredFloat kInterAdmobRevenue{"InterAdmobRevenue"};

}  // namespace

bool AdsManager::IsAdFree() {
  return DataManager::RemoveAds.Get() > 0 || DataManager::IsVipClubPurchased.IsOn();
}

void AdsManager::OnAuthorizationRequestDone(AuthorizationStatus status) {
  // Indexed by the enum's value, so the names must stay in the order of AuthorizationStatus:
  // Denied is 2 and logs DENIED.
  constexpr const char* kNames[] = {"NOT_DETERMINED", "RESTRICTED", "DENIED", "AUTHORIZED"};
  Log::Info("AuthorizationStatus: {}", kNames[static_cast<int>(status)]);
}

void AdsManager::OnCreate() {
  if (ClaimInstance()) Scenes::KeepAcrossScenes(Owner());
}

void AdsManager::OnStart() {
  FSCount.Set(1);
  // Restored before the SDK starts, since PrefersMax compares these figures to choose a network;
  // equal ones, such as 0 and 0, choose MAX.
  rVRevenue = {kRvMaxRevenue.Get(), kRvAdmobRevenue.Get()};
  interRevenue = {kInterMaxRevenue.Get(), kInterAdmobRevenue.Get()};
  Screen::Current().keepAwake = true;
  _lastTime = Time::Scaled();

  auto& max = Service<MaxAds>();
  // Subscribed before Initialize below, so the callback cannot be missed.
  _sdkInitialized = max.OnInitialized([this](const std::string&) {
    Log::Info("MAX SDK Initialized");
    ShowPopUp();
    if (_settings.openMaxDebugger) Service<MaxAds>().ShowDebugger();
  });
  max.SetSdkKey(_settings.maxSdkKey);
  max.Initialize();
}

void AdsManager::SaveRevenues() const {
  kRvMaxRevenue.Set(static_cast<float>(rVRevenue.max));
  kRvAdmobRevenue.Set(static_cast<float>(rVRevenue.adMob));
  kInterMaxRevenue.Set(static_cast<float>(interRevenue.max));
  kInterAdmobRevenue.Set(static_cast<float>(interRevenue.adMob));
}

void AdsManager::GDPRPopupAccepted() {
  Time::SetScale(1);
  Preferences::Instance().gdpr_accepted = 1;
  Store::Current().Flush();
  ShowPopUp();
}

void AdsManager::ShowPopUp() {
  // Both the SDK callback and GDPRPopupAccepted lead here; the exchange lets only the first call
  // through, so the listeners, loads and scene change are not repeated.
  if (std::exchange(_isSetUp, true)) return;
  _isAdRemoved = DataManager::RemoveAds.IsOn();
  auto& max = Service<MaxAds>();
  max.SetUserConsent(true);
  max.SetDoNotSell(false);

  Listen(AdKind::Interstitial, _settings.maxInterstitial, &AdsManager::OnInterstitialEvent);
  After(kLoadDelay, [this] { LoadInterstitial(); });
  Listen(AdKind::Rewarded, _settings.maxRewarded, &AdsManager::OnRewardedEvent);
  After(kLoadDelay, [this] { LoadRewardedAd(); });
  if (DataManager::RemoveAds.Get() <= 0) {
    max.CreateView(AdKind::Banner, _settings.maxBanner, AdPosition::BottomCenter);
    max.SetViewBackground(_settings.maxBanner, AdBackground::Black);
    Listen(AdKind::Banner, _settings.maxBanner, &AdsManager::OnBannerEvent);
  }
  Log::Info("vesko loading singleton scene");
  Scenes::Load("Scenes/singletonScene");
}

void AdsManager::Listen(AdKind kind, const std::string& unit, void (AdsManager::*handle)(const AdEvent&)) {
  // Events arrive by kind, so those for other units of that kind are dropped here. The unit is
  // captured by copy because the closure outlives this call.
  _listening.push_back(Service<MaxAds>().Listen(kind, [this, unit, handle](const AdEvent& event) {
    if (event.ad.unit == unit) (this->*handle)(event);
  }));
}

void AdsManager::OnLateFrame() {
  // Runs before the early returns, so reward buttons keep following the stock of videos even after
  // ads are removed.
  CheckButtonsStatus();
  if (_isAdRemoved || DataManager::RemoveAds.IsOn()) return;
  const auto& economy = GameManager::Instance();
  const bool isDue = economy && economy->currentLevel >= Preferences::Instance().interstitial_first_level;
  if (isDue && !RunAutomaticInterstitial()) return;
  _pauseTheInterstitialAds = !_isBannerShowing;
}

// running stays set when the count starts over: with a limit of 10 seconds, 9.99 plus a frame of
// 0.02 returns true, and the next true needs another full count.
bool AdsManager::Load::IsOverdue() {
  if (!running) return false;
  seconds += Time::Delta();
  if (seconds < kLongestLoad) return false;
  seconds = 0;
  return true;
}

// Called only from RunAutomaticInterstitial, so a slow load is timed only on frames where
// automatic interstitials are due and not paused.
void AdsManager::TimerBaseAdMobCheck() {
  if (_rewardedLoad.IsOverdue()) GoogleAdManager::Instance()->LoadRewardedAd();
  if (_interstitialLoad.IsOverdue()) {
    Log::Info("Vesko Loading Admob Interstitial");
    ShowInterstitialAdmob();
  }
}

void AdsManager::ShowBanner() {
  if (IsAdFree()) return;
  const GoogleAdManager& google = *GoogleAdManager::Instance();
  google.isAdmobBannerLoaded ? google.ShowAdmobBanner()
                             : Service<MaxAds>().SetViewVisible(_settings.maxBanner, true);
  _isBannerShowing = true;
}

void AdsManager::HideBanner() {
  // ShowBanner may have used either network and does not note which, so both are hidden.
  HideMaxBanner();
  GoogleAdManager::Instance()->HideBanner();
  _isBannerShowing = false;
}

void AdsManager::HideMaxBanner() const { Service<MaxAds>().SetViewVisible(_settings.maxBanner, false); }

void AdsManager::OnBannerEvent(const AdEvent& event) {
  const GoogleAdManager& google = *GoogleAdManager::Instance();
  if (event.type == AdEvent::Type::LoadFailed && !IsAdFree() && isInGamePlay && google.isAdmobBannerLoaded) {
    google.ShowAdmobBanner();
  }
}

void AdsManager::InitializeAppOpenAds() {
  Listen(AdKind::AppOpen, _settings.maxAppOpen, &AdsManager::OnAppOpenEvent);
  After(kLoadDelay, [this] { LoadInterstitial(); });
}

void AdsManager::LoadAppOpen() const {
  auto& max = Service<MaxAds>();
  if (!max.CanShow(_settings.maxAppOpen)) max.Load(AdKind::AppOpen, _settings.maxAppOpen);
}

void AdsManager::OnFocus(bool focused) {
  const Preferences& tunables = Preferences::Instance();
  // Closing a full-screen ad can also give focus back, so the two showing flags keep an app-open
  // ad from following it. The end of a pause arrives here too, through OnPause.
  if (!focused || tunables.session_count < 2 || _isAppOpenShowing || _isAdShowing) return;
  if (DataManager::RemoveAds.IsOn()) _isAdRemoved = true;
  if (_isAdRemoved || tunables.is_app_open_ad == 0 || GameTutorial::Instance()) return;
  auto& max = Service<MaxAds>();
  max.CanShow(_settings.maxAppOpen) ? max.Show(_settings.maxAppOpen, "") : LoadAppOpen();
}

void AdsManager::OnAppOpenEvent(const AdEvent& event) {
  using enum AdEvent::Type;
  switch (event.type) {
    case Displayed: _isAppOpenShowing = true; return AnalyticEvents::LogAd_appOpen_shownEvent();
    case Hidden:
      _isAppOpenShowing = _isAdShowing = false;
      // Moves _lastTime so that the elapsed time reads interstitial_frequency minus
      // kAppOpenTimeDelay: with 60 and 10, it reads 50 right after closing. A shorter elapsed time
      // is left alone.
      if (Time::Scaled() - _lastTime > kAppOpenTimeDelay) {
        _lastTime = Time::Scaled() - (Preferences::Instance().interstitial_frequency - kAppOpenTimeDelay);
      }
      break;
    case LoadFailed:
      Log::Info("ApOpen failed to load with error code: {} {}", event.error, event.ad.unit);
      break;
    case DisplayFailed: break;
    default: return;
  }
  // Reached after a close, a failed load or a failed show, so a failed load is tried again after
  // the delay.
  After(kAppOpenReloadDelay, [this] { LoadAppOpen(); });
}

bool AdsManager::IsAllowToShowAppOpen() const {
  const double elapsed = Time::Scaled() - _lastTime;
  Log::Info("IsAllowToShowAppOpen {}", elapsed);
  return elapsed > kQuietBeforeAppOpen;
}

}  // namespace pelvaro
