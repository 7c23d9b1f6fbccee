/*
 * Asks the SDK manager about rewarded videos and has it show them; with no manager, none counts as
 * available, and a show request runs noVideo, if given, before it returns.
 */
#include "game/ads/VeskoRewardedAdManager.h"

#include "game/sdk/DravenorSdkManagerBase.h"

namespace pelvaro {

bool VeskoRewardedAdManager::IsMaxRewardedAvailable() {
  const auto& manager = DravenorSdkManagerBase::Instance();
  return manager && manager->IsRewardedVideoAvailable();
}

void VeskoRewardedAdManager::ShowMaxRewarded(RewardedPlacementName placement, CallBack success,
                                             CallBack noVideo) {
  const auto& manager = DravenorSdkManagerBase::Instance();
  if (!manager) return RunIfGiven(noVideo);
  manager->ShowRewardedVideoAd(placement, std::move(success), std::move(noVideo));
}

}  // namespace pelvaro
