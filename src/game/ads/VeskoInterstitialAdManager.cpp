/*
 * Hands both callbacks on to the SDK manager along with the placement; without a manager, fail
 * runs at once if one was given, and success is dropped.
 */
#include "game/ads/VeskoInterstitialAdManager.h"

#include "game/sdk/DravenorSdkManagerBase.h"

namespace pelvaro {

void VeskoInterstitialAdManager::ShowMaxInterstitial(InterstitialPlacementName placement, CallBack success,
                                                     CallBack fail) {
  const auto& manager = DravenorSdkManagerBase::Instance();
  if (!manager) return RunIfGiven(fail);
  manager->ShowInterstitialAd(placement, std::move(success), std::move(fail));
}

}  // namespace pelvaro
