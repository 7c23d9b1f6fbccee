#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/CallBack.h"
#include "game/sdk/Placements.h"

namespace pelvaro {

/// Passes requests for videos on to the SDK manager, and fails them while there is none.
class VeskoRewardedAdManager : public engine::Component {
 public:
  static bool IsMaxRewardedAvailable();
  static bool IsRewardedAdmobOrMaxAvailable() { return IsMaxRewardedAvailable(); }

  static void ShowMaxRewarded(RewardedPlacementName placement, CallBack success, CallBack noVideo);
  static void ShowRewardedAdMobIfNoMax(RewardedPlacementName placement, CallBack success, CallBack noVideo) {
    ShowMaxRewarded(placement, std::move(success), std::move(noVideo));
  }
};

}  // namespace pelvaro
