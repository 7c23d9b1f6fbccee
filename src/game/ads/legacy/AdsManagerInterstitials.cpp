// The interstitials of the legacy ad layer.

#include "engine/scene/Time.h"
#include "game/ads/legacy/AdsManager.h"
#include "game/ads/legacy/AdsTimer.h"
#include "game/ads/legacy/GoogleAdManager.h"
#include "game/ads/legacy/LegacyAdReports.h"
#include "game/ads/legacy/LegacyAdTimes.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/DataManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

using namespace engine;
using namespace legacy_times;

namespace {

// FSCount starts each run at 1, so the reports carry 1 to 15; the fifteenth raises it to 16, which
// stops the rest.
constexpr int kInterstitialsReportedEachRun = 15;

}  // namespace

bool AdsManager::RunAutomaticInterstitial() {
  if (_pauseTheInterstitialAds || DataManager::IsVipClubPurchased.IsOn()) return false;
  TimerBaseAdMobCheck();
  if (_isInterstitialShowing || isRvShowing) return false;
  // Grows only while no interstitial is under way and no video is showing, so time spent in ads
  // does not count towards the pause.
  _rVShownTime += Time::Delta();
  if (_rVShownTime > static_cast<float>(Preferences::Instance().inter_pause_after_RV)) {
    // Set before the request, so that later frames return above instead of asking again.
    // interShownFirstTime also lets GoogleAdManager show an AdMob interstitial as soon as it
    // loads.
    _isInterstitialShowing = interShownFirstTime = true;
    ShowInterstitialAbtest();
  }
  return true;
}

// Both must change together: with the flag down but the time still over the limit, the next check
// would ask for an interstitial at once.
void AdsManager::ResetInterstitialTimer() {
  _isInterstitialShowing = false;
  _rVShownTime = 0;
}

void AdsManager::StartAdTimer() {
  _lastTime = Time::Scaled();
  adsTimer->ShowTimer();
}

void AdsManager::EndAdTimer() {
  _lastTime = Time::Scaled();
  adsTimer->ResetTimer();
}

void AdsManager::ShowInterstitialAbtest() {
  const bool onMax = interRevenue.PrefersMax();
  Log::Info("Vesko {} Inter Successful : Admob {} Max {}", onMax ? "Max" : "Admob", interRevenue.adMob,
            interRevenue.max);
  onMax ? ShowInterstitialMax() : ShowInterstitialAdmob();
}

void AdsManager::ShowInterstitialMax() {
  // Without an ad in stock this only starts a load; the Loaded event then calls this method again,
  // except after the first load.
  if (!Service<MaxAds>().CanShow(_settings.maxInterstitial)) return LoadInterstitial();
  StartAdTimer();
  After(kWarningBeforeInterstitial, [this] { ShowMaxInterstitial(); });
}

void AdsManager::ShowInterstitialAdmob() {
  GoogleAdManager& google = *GoogleAdManager::Instance();
  if (!google.veskoAdmobFSLoaded) return google.LoadInterstitialAd();
  // oneCallOnly drops repeated requests until GoogleAdManager clears it when the ad closes or
  // fails to show; otherwise each would start its own warning and show.
  if (!std::exchange(oneCallOnly, true)) google.ShowInterstitialAfterWarning();
}

void AdsManager::ShowMaxInterstitial() const {
  auto& max = Service<MaxAds>();
  // Checked again because the ad may have stopped being available during the warning.
  if (max.CanShow(_settings.maxInterstitial)) max.Show(_settings.maxInterstitial, "");
}

void AdsManager::LoadInterstitial() {
  auto& max = Service<MaxAds>();
  // running is cleared on Loaded or LoadFailed, so a second load is not requested while one is
  // out.
  if (_interstitialLoad.running || max.CanShow(_settings.maxInterstitial)) return;
  _interstitialLoad.running = true;
  max.Load(AdKind::Interstitial, _settings.maxInterstitial);
}

void AdsManager::OnInterstitialEvent(const AdEvent& event) {
  using enum AdEvent::Type;
  switch (event.type) {
    case Loaded:
      _interstitialLoad = {};
      if (!std::exchange(_firstTimeInterMaxLoad, false)) ShowInterstitialMax();
      interRevenue.max = event.ad.revenue;
      return SaveRevenues();
    case LoadFailed:
      Log::Info("Vesko max Interstitial failed to load with error code: {} {}", event.error, event.ad.unit);
      _interstitialLoad = {};
      [[fallthrough]];
    case DisplayFailed:
      // A failure moves the request to AdMob, whose own failed load returns to
      // ShowInterstitialMax. If the very first load fails, nothing was waiting to be shown, so no
      // substitute is sought.
      if (!std::exchange(_firstTimeInterMaxLoad, false)) ShowInterstitialAdmob();
      return;
    case Displayed:
      _isAdShowing = true;
      SoundManager::PauseAudioForAd();
      _lastTime = Time::Scaled();
      return legacy_reports::CountInterstitial();
    case Paid: return legacy_reports::MaxRevenuePaid(event.ad);
    case Hidden: return OnInterstitialDismissed(event.ad);
    default: return;
  }
}

void AdsManager::OnInterstitialDismissed(const AdInfo& ad) {
  SoundManager::ResumeAudioAfterAd();
  EndAdTimer();
  if (FSCount.Get() > kInterstitialsReportedEachRun) return;
  AnalyticEvents::InterLoadAndShowEvent(ad.revenue, FSCount.Get());
  FSCount.Add(1);
}

void AdsManager::InterstitialFinishedAdmob() {
  SoundManager::ResumeAudioAfterAd();
  // The flag comes down late because OnFocus shows no app-open ad while it is up, which covers the
  // focus that returns as the interstitial closes.
  After(kQuietAfterAdMobInterstitial, [this] { _isAdShowing = false; });
  EndAdTimer();
  legacy_reports::CountInterstitial();
}

}  // namespace pelvaro
