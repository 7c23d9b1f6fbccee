#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/storage/Stored.h"
#include "game/ads/legacy/LegacyAdSettings.h"
#include "platform/services/AdNetwork.h"

namespace pelvaro {

class AdsTimer;
class RewardButton;

/// The earlier ad layer. It talks to the mediation service directly, and for each ad chooses between that and
/// `GoogleAdManager` by which paid more the last time. It acts only in a scene that holds it, and hears only
/// its own ad units. Interstitials and videos each have a source file of their own.
class AdsManager : public engine::Component, public engine::Singleton<AdsManager> {
 public:
  enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

  /// What one kind of ad paid last, on each network. It is kept between launches.
  struct Revenues {
    bool PrefersMax() const { return max >= adMob; }

    double max = 0;
    double adMob = 0;
  };

  /// Counts the first interstitials of each run.
  static constexpr engine::StoredInt FSCount{"FSCount", 1};

  explicit AdsManager(LegacyAdSettings settings) : _settings(std::move(settings)) {}

  /// Whether a pack or the VIP club has removed the ads.
  static bool IsAdFree();
  static void OnAuthorizationRequestDone(AuthorizationStatus status);
  void GDPRPopupAccepted();
  void SaveRevenues() const;

  void ShowRewardedVideo(RewardButton& button);
  void OnRewardedAdFinished();
  void CheckButtonsStatus();
  void EnableButtonsAdMob();

  /// On the network that pays more.
  void ShowInterstitialAbtest();
  /// Each after the warning, or once it has loaded.
  void ShowInterstitialMax();
  void ShowInterstitialAdmob();
  void InterstitialFinishedAdmob();
  /// Lets the next automatic interstitial come, after a whole pause.
  void ResetInterstitialTimer();
  void StartAdTimer();
  /// Hides the warning, and notes this as the time of the last ad.
  void EndAdTimer();

  void ShowBanner();
  void HideBanner();
  void HideMaxBanner() const;

  void InitializeAppOpenAds();
  bool IsAllowToShowAppOpen() const;

  std::vector<engine::Ref<RewardButton>> allRewardButtons;
  engine::Ref<AdsTimer> adsTimer;
  /// A banner that fails may be replaced by the other network's.
  bool isInGamePlay = false;

  // Shared with `GoogleAdManager`.
  Revenues interRevenue;
  Revenues rVRevenue;
  double ecpmInter = 0;
  double ecpmRv = 0;
  bool isAdLoaded = false;
  bool isRvShowing = false;
  bool interShownFirstTime = false;
  /// An AdMob interstitial has been asked for and has not closed yet.
  bool oneCallOnly = false;

 private:
  /// A load from the mediation service, which AdMob stands in for when it takes too long.
  struct Load {
    /// True once in every ten seconds for which it runs.
    bool IsOverdue();

    bool running = false;
    float seconds = 0;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnPause(bool paused) override { OnFocus(!paused); }
  void OnFocus(bool focused) override;

  void ShowPopUp();
  void Listen(AdKind kind, const std::string& unit, void (AdsManager::*handle)(const AdEvent&));
  /// False when it stopped early.
  bool RunAutomaticInterstitial();
  void TimerBaseAdMobCheck();

  void LoadInterstitial();
  void ShowMaxInterstitial() const;
  void OnInterstitialEvent(const AdEvent& event);
  void OnInterstitialDismissed(const AdInfo& ad);
  void LoadRewardedAd();
  bool TryShowMaxRewarded();
  void OnRewardedEvent(const AdEvent& event);
  void OnBannerEvent(const AdEvent& event);
  void LoadAppOpen() const;
  void OnAppOpenEvent(const AdEvent& event);

  LegacyAdSettings _settings;
  std::vector<Listening> _listening;
  Listening _sdkInitialized;
  engine::Ref<RewardButton> _currentRewardedButton;
  Load _rewardedLoad;
  Load _interstitialLoad;
  double _lastTime = 0;
  float _rVShownTime = 0;
  bool _isSetUp = false;
  bool _isAdRemoved = false;
  bool _isAdShowing = false;
  bool _isAppOpenShowing = false;
  bool _isBannerShowing = false;
  bool _isInterstitialShowing = false;
  bool _pauseTheInterstitialAds = false;
  /// The first load only fills the stock; each later one was made to be shown.
  bool _firstTimeInterMaxLoad = true;
};

}  // namespace pelvaro
