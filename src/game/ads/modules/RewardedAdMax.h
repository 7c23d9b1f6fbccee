#pragma once

#include "game/ads/modules/MaxFullScreenAd.h"
#include "game/sdk/Placements.h"

namespace pelvaro {

/// The reward follows the close of the video, not the service's reward event.
class RewardedAdMax : public MaxFullScreenAd {
 public:
  static constexpr const char* kTypeName = "RewardedAdMax";

  RewardedAdMax() : MaxFullScreenAd(AdKind::Rewarded, "Rewarded") {}

  void LoadRewardedAd() { Load(); }
  /// Each "no" is reported to GameAnalytics.
  bool IsRewardedAvailable() const { return IsAvailable(); }
  void ShowRewardedAd(RewardedPlacementName name, CallBack rewardSuccess, CallBack noVideoAvailable);

 private:
  void Load() override;
  bool IsAvailable() const override;
  void LogEvent(const AdEvent& event) const override;
};

}  // namespace pelvaro
