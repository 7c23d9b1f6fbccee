#pragma once

#include "game/ads/modules/AdMobFullScreenAd.h"

namespace pelvaro {

/// Pays when the video closes within three seconds of game time after its reward was earned, and fails when
/// it takes longer. A video closed before its reward runs neither callback.
class AdMobRewardedAd : public AdMobFullScreenAd {
 public:
  static constexpr const char* kTypeName = "AdMobRewardedAd";

  AdMobRewardedAd() : AdMobFullScreenAd(AdKind::Rewarded, "AdMob Rewarded") {}

  void LoadRewardedAd() { Load(); }
  bool IsRewardedAvailable() const { return IsAvailable(); }
  void ShowRewardedAd(CallBack rewardSuccess, CallBack noVideoAvailable);

 private:
  void Load() override;
  bool IsAvailable() const override;
  void Handle(const AdEvent& event) override;
  void OnRewardEarned(const AdEvent& event);
  engine::Routine AwaitClose();

  bool _rewardConditionMet = false;
};

}  // namespace pelvaro
