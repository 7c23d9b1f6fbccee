// The rewarded videos of the legacy ad layer.

#include "game/ads/RewardButton.h"
#include "game/ads/legacy/AdsManager.h"
#include "game/ads/legacy/GoogleAdManager.h"
#include "game/ads/legacy/LegacyAdReports.h"
#include "game/ads/legacy/LegacyAdTimes.h"
#include "game/core/SoundManager.h"
#include "game/sdk/TryService.h"
#include "platform/services/AppMetrica.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

using namespace engine;
using namespace legacy_times;

namespace {

/// In the order of `RewardType`.
constexpr const char* kRewardNames[] = {
    "LevelUpX5Bonus", "PermanentEarning", "FreeGems",     "VipBonus",    "OfflineX5Bonus", "GoldenSandBonus",
    "SpeedBonus",     "SuperBonus",       "buildingGems", "Profit",      "Speed",          "Hiring",
    "Manager",        "ReRoll",           "LiveCrowd",    "LiveTraffic", "LiveWeather",    "LiveStadium"};
// Fails the build if LiveStadium's value is not 17, the index of the last of the 18 names. It
// checks the count, not the order.
static_assert(std::size(kRewardNames) == static_cast<std::size_t>(RewardType::LiveStadium) + 1);

}  // namespace

void AdsManager::ShowRewardedVideo(RewardButton& button) {
  GoogleAdManager& google = *GoogleAdManager::Instance();
  const bool prefersMax = rVRevenue.PrefersMax();
  // Kept for OnRewardedAdFinished, which pays this button; a new request replaces one still
  // waiting.
  _currentRewardedButton = button;
  Log::Info("Vesko {} RV Successful : Admob {} Max {}", prefersMax ? "Max" : "Admob", rVRevenue.adMob,
            rVRevenue.max);
  if (prefersMax) {
    // The second network is asked only if the first has nothing ready. With last payments of 0.02
    // on MAX and 0.01 on AdMob, MAX is asked first.
    isRvShowing = TryShowMaxRewarded() || google.ShowRewardedAdAdmob();
  } else {
    Log::Info("Vesko Admob RV Here {}", google.veskoAdmobRvLoaded ? "Admob" : "Max");
    isRvShowing = google.ShowRewardedAdAdmob() || TryShowMaxRewarded();
    if (!isRvShowing) return;
  }
  TryService<AppMetrica>("AppMetrica event failed: ", [&](AppMetrica& analytics) {
    analytics.ReportEvent("video_ads_started",
                          {{"placement", kRewardNames[static_cast<int>(button.myRewardType)]}});
  });
}

bool AdsManager::TryShowMaxRewarded() {
  auto& max = Service<MaxAds>();
  if (!max.CanShow(_settings.maxRewarded)) return false;
  // Raised before the show, so OnFocus brings no app-open ad over the video; Hidden or
  // DisplayFailed takes it down.
  _isAdShowing = true;
  max.Show(_settings.maxRewarded, "");
  return true;
}

void AdsManager::LoadRewardedAd() {
  // Keeps a second load from starting while one is out; TimerBaseAdMobCheck times the same load to
  // bring in AdMob when it is slow.
  if (_rewardedLoad.running) return;
  Log::Info("Rewarded ad requesting to load {}", _settings.maxRewarded);
  auto& max = Service<MaxAds>();
  if (max.CanShow(_settings.maxRewarded)) return;
  _rewardedLoad.running = true;
  max.Load(AdKind::Rewarded, _settings.maxRewarded);
}

// LoadFailed, Hidden and DisplayFailed leave the switch and schedule the next load; the other
// events return from their case.
void AdsManager::OnRewardedEvent(const AdEvent& event) {
  using enum AdEvent::Type;
  switch (event.type) {
    case Loaded:
      Log::Info("Vesko Max Rewarded Ad Loaded {}", event.ad.unit);
      _rewardedLoad = {};
      isAdLoaded = true;
      rVRevenue.max = event.ad.revenue;
      SaveRevenues();
      After(kButtonRecheckDelay, [this] { CheckButtonsStatus(); });
      return CheckButtonsStatus();
    case Displayed: return SoundManager::PauseAudioForAd();
    case Paid: return legacy_reports::MaxRevenuePaid(event.ad);
    case RewardEarned:
      Log::Info("Vesko Max Rewarded Ad Received Reward {} {}", event.rewardType, event.rewardAmount);
      return OnRewardedAdFinished();
    case LoadFailed:
      Log::Info("Vesko Max Rewarded Ad Failed To Load {} {}", event.error, event.ad.unit);
      // Must be cleared before the reload below, or LoadRewardedAd would return at its first
      // check.
      _rewardedLoad = {};
      break;
    case Hidden: SoundManager::ResumeAudioAfterAd(); [[fallthrough]];
    case DisplayFailed:
      _isAdShowing = isRvShowing = isAdLoaded = false;
      CheckButtonsStatus();
      break;
    default: return;
  }
  After(kLoadDelay, [this] { LoadRewardedAd(); });
}

void AdsManager::OnRewardedAdFinished() {
  isAdLoaded = false;
  CheckButtonsStatus();
  // Emptied as it is read, so one request pays at most once and a second reward event finds no
  // button.
  if (const auto button = std::exchange(_currentRewardedButton, nullptr)) button->Rewarded();
  // Starts the pause before the next automatic interstitial afresh.
  _rVShownTime = 0;
  legacy_reports::CountRewarded();
}

// Needs a GoogleAdManager instance. It runs each late frame as well as on ad events, so a change
// of stock reaches the buttons even without a call from the event; empty references are skipped.
void AdsManager::CheckButtonsStatus() {
  const bool isReady = isAdLoaded || GoogleAdManager::Instance()->veskoAdmobRvLoaded;
  for (const auto& button : allRewardButtons) {
    if (button) isReady ? button->EnableMe() : button->DisableMe();
  }
}

// Skips the stock check, but the next CheckButtonsStatus disables the buttons again if neither
// network has a video.
void AdsManager::EnableButtonsAdMob() {
  for (const auto& button : allRewardButtons) {
    if (button) button->EnableMe();
  }
  Log::Info("Vesko button count is {}", allRewardButtons.size());
}

}  // namespace pelvaro
