#pragma once

#include "engine/scene/Component.h"
#include "game/ads/RewardType.h"

namespace engine {
class Button;
}  // namespace engine

namespace pelvaro {

/// The button behind every offer of a video, and the one place that decides what a video pays. The reward is
/// paid when the video has closed, even if the button is gone by then.
class RewardButton : public engine::Component {
 public:
  /// What a video in the shop pays.
  static constexpr int kFreeGems = 15;

  void WatchRewardedVideo();
  /// Pays for an interstitial instead, or at once when ads are removed.
  void InterstitialVideoAd();
  /// Pays now.
  void Rewarded();
  /// Pays a VIP, and reports no ad since none was shown.
  void RewardWithoutVideo();

  void EnableMe();
  void DisableMe();

  RewardType myRewardType = RewardType::LevelUpX5Bonus;
  engine::Ref<engine::Button> myButton;
  bool rvLoaded = false;
  /// Whether `DisableMe` hides the button, rather than greying it.
  bool enableDisable = false;
};

}  // namespace pelvaro
