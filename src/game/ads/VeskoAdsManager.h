#pragma once

#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "game/ads/AdBreakWarning.h"
#include "game/sdk/CallBack.h"
#include "game/sdk/Placements.h"

namespace engine {
class Button;
}  // namespace engine

namespace pelvaro {

/// The ad policy. It runs the cadence of automatic interstitials on unscaled time: an initial delay, then an
/// interval, each ending in a warning and an ad. The clocks stand still while a panel or an ad is open. The
/// game asks it, not the SDK manager, for videos and interstitials, so that the cadence knows of them.
class VeskoAdsManager : public engine::Component, public engine::Singleton<VeskoAdsManager> {
 public:
  static bool IsAdsRemoved();
  static bool IsGameplayBlocked();
  static bool IsRemoteDataReady();
  /// The AdMob module reports its app-open ad through these two.
  static void OpenAppOpenedEvent();
  static void OpenAppClosedEvent();

  /// `reward` runs when the video has been shown and closed, and otherwise never.
  void ShowRewardedVideo(CallBack reward) { ShowVideo(RewardedPlacementName::Claim, std::move(reward)); }
  void ShowRewardedVideoButtonUpgrade(CallBack reward) {
    ShowVideo(RewardedPlacementName::ReviveHealth, std::move(reward));
  }
  /// Holds the cadence for a video, until `NotifyRewardedClosed`.
  void BeginRewardedAd();
  void NotifyRewardedClosed(bool earned);

  /// With ads removed `success` runs at once.
  void ShowInterstitialAdOnButton(InterstitialPlacementName placement, CallBack success, CallBack fail);
  /// An automatic interstitial now, unless ads are removed.
  void ShowInterstitial();
  bool CanShowPanelCloseInterstitial() const;
  bool TryShowPanelCloseInterstitial();
  void BlockInterstitialsForAppOpenWindow();

  /// Takes the remove-ads pack.
  static void BuyNoMoreAd();
  /// The tap on the warning's "Cross": stops the countdown and opens the remove-ads offer.
  void CloseAdTimer();
  void OnRemoveAdsPanelOpened();
  void OnRemoveAdsPanelClosed();
  void NotifyAdsRemoved();
  void AdsPurchased() { NotifyAdsRemoved(); }

  /// Ends the initial delay and any warning, and starts a whole interval.
  void ResetTimer();
  void StartRecurringCadence() { ResetTimer(); }
  void CancelWarning() { warning.Cancel(); }
  void DeactivateTimer() { CancelWarning(); }
  /// Leaves ten seconds of the interval.
  void ActiveInterstitial();
  void RequestAutomaticWarningNow();

  bool IsWarningRunning() const { return warning.IsRunning(); }
  bool IsAutomaticInterstitialInFlight() const { return _automaticInterstitialInFlight; }
  bool IsFirstSessionTFirstDelayPassed() const;
  /// What the cadence did in the last frame, such as "waiting: interstitial frequency".
  std::string_view CurrentTimerState() const { return _currentTimerState; }

  AdBreakWarning warning;
  engine::Ref<engine::Object> removeAdsPanel;
  /// A video was asked for, and none could be shown.
  engine::Event<> videoUnavailable;
  /// Only in a debug build.
  bool logTimerDiagnostics = true;
  float timerDebugInterval = 2;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  void CountLaunch();
  void ResolveWarning();
  std::string_view AdvanceCadence(float seconds);
  std::string_view PauseReason() const;
  std::string_view AdvanceClock(float seconds);
  float InitialDelay() const;
  void UpdateTimerDebug(std::string_view state);

  void ShowVideo(RewardedPlacementName placement, CallBack reward);
  void OnInterstitialFinished();
  void HoldForAppOpen();
  engine::Routine EndAppOpenWindow(double realSeconds);

  int _applicationSessionNumber = 1;
  double _initialDelayElapsed = 0;
  double _recurringDelayElapsed = 0;
  double _rewardedPauseElapsed = 0;
  bool _initialDelayClockStarted = false;
  bool _firstAutomaticInterstitialAttempted = false;
  bool _rewardedPauseActive = false;

  bool _isRvIsShowing = false;
  bool _automaticInterstitialInFlight = false;
  bool _panelCloseInterstitialInFlight = false;
  bool _pauseTheInterstitialAds = false;
  bool _warningPausedForRemoveAds = false;
  bool _isAdRemoved = false;
  engine::JobHandle _appOpenBlockRoutine;
  engine::Ref<engine::Button> _closeButton;

  std::string_view _currentTimerState;
  double _nextTimerDebugLogTime = 0;
};

}  // namespace pelvaro
