/*
 * Decides in each frame whether the clock of automatic interstitials moves, and turns a full clock
 * into a warning and then an ad. `OnFrame` passes the elapsed time to `AdvanceCadence`, which
 * checks for removed ads, blocks, pauses and the pause after a video before it touches the warning
 * or a clock. Interstitials, videos, the remove-ads offer and app-open windows raise flags that
 * `PauseReason` reads. When they end, the flags drop and, where needed, the clocks are set anew.
 */
#include "game/ads/VeskoAdsManager.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/VeskoInterstitialAdManager.h"
#include "game/ads/VeskoRewardedAdManager.h"
#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/analytics/tuning/ByteBrewAnalytics.h"
#include "game/analytics/ziruva/ZiruvaCountryTier.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/offers/shop/InAppManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/sdk/DravenorSdkManagerBase.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKPrefsHandler.h"

namespace pelvaro {

using namespace engine;

namespace {

// Kept apart from the game's own session count, which serves only as the starting value.
constexpr StoredInt kAutoInterstitialSessionCount{"VeskoAutoInterstitialSessionCount", 0};
constexpr double kAppOpenInterstitialBlockSeconds = 8;
constexpr double kAfterAppOpenBlockSeconds = 1;
constexpr float kShortestDebugInterval = 0.5f;

float Interval() { return std::max(AdTuning::Interstitial_Frequency.Get(), 0.0f); }
float RewardedPause() { return std::max(AdTuning::Inter_Pause_After_RV.Get(), 0.0f); }

void SetAppOpenSuppressed(bool suppressed) {
  if (const auto& manager = DravenorSdkManagerBase::Instance()) manager->pauseAppOpen = suppressed;
}

bool IsInterstitialAvailable() {
  const auto& manager = DravenorSdkManagerBase::Instance();
  return manager && manager->IsInterstitialAdAvailable();
}

/// Empty when the cadence may run.
std::string_view BlockReason() {
  if (!VeskoAdsManager::IsRemoteDataReady()) return "blocked: waiting for ByteBrew data";
  if (AdTuning::Can_Show_Interstitial.Get() <= 0) return "blocked: interstitials disabled";
  if (!DravenorSdkManagerBase::Instance()) return "blocked: Dravenor SDK manager missing";
  return {};
}

/// Moves a clock on, no further than `duration`, and answers whether it is there.
bool Reaches(double& clock, double duration, float seconds) {
  // A clock at 29.9 of 30 that gets 0.5 stops at 30 and is there. A duration of 0 is reached at
  // once.
  clock = std::min(duration, clock + seconds);
  return clock >= duration;
}

}  // namespace

bool VeskoAdsManager::IsAdsRemoved() {
  // The SDK layer keeps its own flag once ads are gone, and shows none after it; a warning would lead
  // nowhere.
  return DataManager::RemoveAds.IsOn() || DataManager::IsVipClubPurchased.IsOn() ||
         SDKPrefsHandler::SDKRemoveAd.Get() != 0;
}

bool VeskoAdsManager::IsGameplayBlocked() {
  const auto& game = GameManager::Instance();
  const auto& gui = GamePlayGui::Instance();
  // A manager that does not exist counts as not blocking.
  return (game && game->isPanelOpen) || (gui && !gui->isStackEmpty);
}

bool VeskoAdsManager::IsRemoteDataReady() { return ByteBrewAnalytics::ByteBrewDataLoaded(); }

void VeskoAdsManager::OnCreate() {
  if (!ClaimInstance()) return;
  Scenes::KeepAcrossScenes(Owner());
  CountLaunch();
  ResolveWarning();
  warning.Cancel();
}

void VeskoAdsManager::CountLaunch() {
  // The game's own count includes this launch already.
  const int earlier = kAutoInterstitialSessionCount.Exists() ? kAutoInterstitialSessionCount.Get()
                                                             : Preferences::Instance().session_count - 1;
  // With 7 stored this is session 8; with nothing stored and a game count of 1 it is session 1.
  // The upper limit leaves room for the added 1, so the sum cannot overflow.
  _applicationSessionNumber = std::clamp(earlier, 0, INT_MAX - 1) + 1;
  kAutoInterstitialSessionCount.Set(_applicationSessionNumber);
  Store::Current().Flush();
  Log::Info("tobrik [Auto Ad] Session {}; firstSession={}.", _applicationSessionNumber,
            TrueOrFalse(_applicationSessionNumber == 1));
}

// Runs each frame because the warning's object may not resolve at creation. Once the button is
// found, the early return keeps `CloseAdTimer` from being attached twice.
void VeskoAdsManager::ResolveWarning() {
  Object* root = warning.Resolve();
  if (!root || _closeButton) return;
  if (Object* cross = root->Find("Cross")) _closeButton = cross->Find<Button>();
  if (_closeButton) _closeButton->OnClick(*this, &VeskoAdsManager::CloseAdTimer);
}

void VeskoAdsManager::OnFrame() {
  ResolveWarning();
  UpdateTimerDebug(AdvanceCadence(std::max(Time::UnscaledDelta(), 0.0f)));
}

// Moves at most one stage forward and answers with its state. The order matters: a block cancels
// the warning, while a pause only hides it and leaves the clocks where they are. The answers must
// be string literals, since `_currentTimerState` keeps a view of them.
std::string_view VeskoAdsManager::AdvanceCadence(float seconds) {
  if (IsAdsRemoved()) {
    // Catches a removal that nobody announced. `NotifyAdsRemoved` sets the flag, so this happens
    // once.
    if (!_isAdRemoved) NotifyAdsRemoved();
    return "blocked: Remove Ads owned";
  }
  if (const auto reason = BlockReason(); !reason.empty()) {
    warning.Cancel();
    return reason;
  }
  if (!std::exchange(_initialDelayClockStarted, true)) {
    Log::Info("[Auto Ad] Eligibility reached. Starting the full initial delay now.");
  }
  if (const auto reason = PauseReason(); !reason.empty()) {
    warning.Hide();
    return reason;
  }
  // Stands after the pause test, so a panel or another ad also holds up the pause that follows a
  // video.
  if (_rewardedPauseActive) {
    warning.Hide();
    if (!Reaches(_rewardedPauseElapsed, RewardedPause(), seconds)) return "waiting: rewarded pause override";
    _rewardedPauseActive = false;
    _rewardedPauseElapsed = 0;
    // The pause replaces what was left of the interval. The clock is now full, so the warning can
    // start in this same frame.
    _recurringDelayElapsed = Interval();
  }
  if (!warning.IsRunning()) return AdvanceClock(seconds);
  if (warning.CountDown(seconds)) {
    // From here on the recurring interval counts instead of the initial delay, whether or not an
    // ad can be shown.
    _firstAutomaticInterstitialAttempted = true;
    ShowInterstitial();
  }
  return "active: warning countdown";
}

std::string_view VeskoAdsManager::PauseReason() const {
  if (_warningPausedForRemoveAds) return "paused: Remove Ads panel";
  if (_pauseTheInterstitialAds || _isRvIsShowing || _automaticInterstitialInFlight ||
      _panelCloseInterstitialInFlight) {
    return "paused: full-screen ad or purchase active";
  }
  return IsGameplayBlocked() ? "paused: gameplay panel active" : "";
}

std::string_view VeskoAdsManager::AdvanceClock(float seconds) {
  const bool recurring = _firstAutomaticInterstitialAttempted;
  const bool isDue = recurring ? Reaches(_recurringDelayElapsed, Interval(), seconds)
                               : Reaches(_initialDelayElapsed, InitialDelay(), seconds);
  // The clock stays full when the warning does not start, so the next unpaused frame tries again.
  if (!isDue || !warning.Start())
    return recurring ? "waiting: interstitial frequency" : "waiting: session initial delay";
  Log::Info("tobrik [Auto Ad] Warning started. tier=T{}, country={}, countdown={:.1f}s.",
            AdTuning::CurrentAutoAdTier(), ZiruvaCountryTier::CurrentCountry(), warning.Remaining());
  return "active: warning countdown";
}

float VeskoAdsManager::InitialDelay() const {
  const auto& delay = _applicationSessionNumber == 1 ? AdTuning::Interstitial_FirstSession_First_Delay
                                                     : AdTuning::Interstitial_First_Delay;
  return std::max(delay.Get(), 0.0f);
}

void VeskoAdsManager::UpdateTimerDebug(std::string_view state) {
  // Stored before the early returns, so `CurrentTimerState` is right even when nothing is logged.
  const bool changed = state != std::exchange(_currentTimerState, state);
  if (!logTimerDiagnostics || !FirebaseAbTesting::IsDebugBuild()) return;
  // A change is logged at once, an unchanged state only at the interval. The default gives a line
  // every 2 seconds, and an interval of 0 is raised to half a second.
  if (!changed && Time::Unscaled() < _nextTimerDebugLogTime) return;
  _nextTimerDebugLogTime = Time::Unscaled() + std::max(kShortestDebugInterval, timerDebugInterval);
  const auto& game = GameManager::Instance();
  Log::Info(
      "tobrik [Auto Ad] state={}; country={}; tier=T{}; session={}; firstSession={}; initial={:.1f}/{:.1f}; "
      "frequency={:.1f}/{:.1f}; rewardedPause={:.1f}/{:.1f}; countdown={:.1f}; level={}/.",
      state, ZiruvaCountryTier::CurrentCountry(), AdTuning::CurrentAutoAdTier(), _applicationSessionNumber,
      TrueOrFalse(_applicationSessionNumber == 1), _initialDelayElapsed, InitialDelay(),
      _recurringDelayElapsed, Interval(), _rewardedPauseElapsed, RewardedPause(), warning.Remaining(),
      game ? game->currentLevel : -1);
}

void VeskoAdsManager::ShowInterstitial() {
  warning.Cancel();
  if (IsAdsRemoved()) return ResetTimer();
  if (IsInterstitialAvailable())
    return ShowInterstitialAdOnButton(InterstitialPlacementName::LevelComplete, {}, {});
  if (DravenorSdkManagerBase::Instance()) {
    Log::Info(
        "tobrik [Auto Ad] Countdown completed, but MAX has no interstitial inventory. Retrying after the "
        "normal frequency.");
  }
  // With nothing to show, the attempt still counts as finished, which starts a whole interval
  // before the next one.
  OnInterstitialFinished();
}

void VeskoAdsManager::ShowInterstitialAdOnButton(InterstitialPlacementName placement, CallBack success,
                                                 CallBack fail) {
  if (IsAdsRemoved()) return RunIfGiven(success);
  // Raised before the ad is asked for, so that a callback answering at once can lower it again.
  _automaticInterstitialInFlight = true;
  SetAppOpenSuppressed(true);
  // Wraps either callback so that success and failure both end in `OnInterstitialFinished`. The
  // caller's callback runs first, while the cadence is still held.
  const auto thenFinish = [this](CallBack callback) {
    return [this, callback] {
      Guarded([&] { RunIfGiven(callback); });
      OnInterstitialFinished();
    };
  };
  VeskoInterstitialAdManager::ShowMaxInterstitial(placement, thenFinish(std::move(success)),
                                                  thenFinish(std::move(fail)));
}

// An open panel is only logged here. A running warning or an interstitial in flight refuses, so
// two interstitials do not compete.
bool VeskoAdsManager::CanShowPanelCloseInterstitial() const {
  if (!AdTuning::Interstitial_At_PanelsClose.IsOn() || IsAdsRemoved() ||
      AdTuning::Can_Show_Interstitial.Get() <= 0)
    return false;
  Log::Info("tobrik 1");
  if (warning.IsRunning() || _automaticInterstitialInFlight || _panelCloseInterstitialInFlight) return false;
  Log::Info("tobrik 2");
  Log::Info("[Interstitial at panel close] panel open: {}", TrueOrFalse(IsGameplayBlocked()));
  return IsInterstitialAvailable();
}

bool VeskoAdsManager::TryShowPanelCloseInterstitial() {
  if (!CanShowPanelCloseInterstitial()) return false;
  Log::Info("tobrik 3");
  _panelCloseInterstitialInFlight = true;
  SetAppOpenSuppressed(true);
  Log::Info("tobrik 4");
  const auto finished = [this] { OnInterstitialFinished(); };
  VeskoInterstitialAdManager::ShowMaxInterstitial(InterstitialPlacementName::ClosePanel, finished, finished);
  Log::Info("tobrik 5");
  return true;
}

void VeskoAdsManager::OnInterstitialFinished() {
  SetAppOpenSuppressed(false);
  ResetTimer();
}

// Also used after panel-close interstitials, so those push the next automatic one a whole interval
// away.
void VeskoAdsManager::ResetTimer() {
  warning.Cancel();
  _automaticInterstitialInFlight = false;
  _panelCloseInterstitialInFlight = false;
  _firstAutomaticInterstitialAttempted = true;
  _recurringDelayElapsed = 0;
}

void VeskoAdsManager::ActiveInterstitial() {
  constexpr float kSecondsLeft = 10;
  _firstAutomaticInterstitialAttempted = true;
  // An interval of 60 is set to 50. One of 8 would give -2 and is set to 0, so the whole 8 remain.
  _recurringDelayElapsed = std::max(Interval() - kSecondsLeft, 0.0f);
}

// Only fills the clock in use; the warning itself starts in the next frame that is neither blocked
// nor paused.
void VeskoAdsManager::RequestAutomaticWarningNow() {
  if (_firstAutomaticInterstitialAttempted) {
    _recurringDelayElapsed = Interval();
  } else {
    _initialDelayElapsed = InitialDelay();
  }
}

// Holds for any session, each measured by its own delay. An attempt also counts, even if the
// initial clock never filled.
bool VeskoAdsManager::IsFirstSessionTFirstDelayPassed() const {
  return _firstAutomaticInterstitialAttempted || _initialDelayElapsed >= InitialDelay();
}

void VeskoAdsManager::ShowVideo(RewardedPlacementName placement, CallBack reward) {
  BeginRewardedAd();
  // The reward is paid while the cadence is still held, and only then is the video reported as
  // closed.
  const auto success = [this, reward] {
    Guarded([&] { RunIfGiven(reward); });
    NotifyRewardedClosed(true);
  };
  const auto noVideo = [this] {
    // Released before the event, so listeners find the cadence free again.
    NotifyRewardedClosed(false);
    videoUnavailable.Raise();
  };
  VeskoRewardedAdManager::ShowMaxRewarded(placement, success, noVideo);
}

void VeskoAdsManager::BeginRewardedAd() {
  _isRvIsShowing = true;
  warning.Hide();
  SetAppOpenSuppressed(true);
}

// Without a reward the clocks go on from where they stood. With one, the pause takes over only
// after a first automatic attempt: at 20 of a 60-second interval, a pause of 30 brings the warning
// after 30 seconds instead of 40.
void VeskoAdsManager::NotifyRewardedClosed(bool earned) {
  _isRvIsShowing = false;
  SetAppOpenSuppressed(false);
  if (!earned) return;
  if (!_firstAutomaticInterstitialAttempted) return warning.Show();
  _rewardedPauseActive = true;
  _rewardedPauseElapsed = 0;
  warning.Cancel();
  Log::Info("[Auto Ad] Rewarded ad closed successfully; applying one-use pause of {:.1f}s.", RewardedPause());
}

void VeskoAdsManager::BuyNoMoreAd() {
  if (const auto& packs = InAppManager::Instance()) packs->BuyRemoveAds();
}

void VeskoAdsManager::CloseAdTimer() {
  OnRemoveAdsPanelOpened();
  if (removeAdsPanel) removeAdsPanel->SetActive(true);
}

void VeskoAdsManager::OnRemoveAdsPanelOpened() {
  _warningPausedForRemoveAds = true;
  warning.Hide();
}

void VeskoAdsManager::OnRemoveAdsPanelClosed() {
  // The pack may have been bought in the panel, and then there is no warning to bring back.
  if (IsAdsRemoved()) return NotifyAdsRemoved();
  _warningPausedForRemoveAds = false;
  warning.Show();
}

void VeskoAdsManager::NotifyAdsRemoved() {
  _automaticInterstitialInFlight = false;
  _panelCloseInterstitialInFlight = false;
  _warningPausedForRemoveAds = false;
  _rewardedPauseActive = false;
  _isAdRemoved = true;
  warning.Cancel();
  if (removeAdsPanel) removeAdsPanel->SetActive(false);
}

void VeskoAdsManager::OnPause(bool paused) {
  // Leaving the app holds the ads with no end set; coming back starts the timed window.
  paused ? HoldForAppOpen() : BlockInterstitialsForAppOpenWindow();
}

void VeskoAdsManager::BlockInterstitialsForAppOpenWindow() {
  // Stops the earlier routine too, so a repeated call starts the 8 seconds afresh.
  HoldForAppOpen();
  _appOpenBlockRoutine = StartRoutine(EndAppOpenWindow(kAppOpenInterstitialBlockSeconds));
}

void VeskoAdsManager::OpenAppOpenedEvent() {
  if (Instance()) Instance()->HoldForAppOpen();
}

void VeskoAdsManager::OpenAppClosedEvent() {
  if (!Instance()) return;
  VeskoAdsManager& policy = *Instance();
  // Replaces the longer window: an ad closed 3 seconds into the 8 frees the cadence at 4.
  policy._appOpenBlockRoutine.Stop();
  policy._appOpenBlockRoutine = policy.StartRoutine(policy.EndAppOpenWindow(kAfterAppOpenBlockSeconds));
}

void VeskoAdsManager::HoldForAppOpen() {
  // Without this, a window still running would end the new hold too early.
  _appOpenBlockRoutine.Stop();
  _pauseTheInterstitialAds = true;
  warning.Hide();
}

Routine VeskoAdsManager::EndAppOpenWindow(double realSeconds) {
  // Counts real time, so the game's time scale does not stretch the window.
  co_await RealSeconds(realSeconds);
  _pauseTheInterstitialAds = false;
  SetAppOpenSuppressed(false);
}

}  // namespace pelvaro
