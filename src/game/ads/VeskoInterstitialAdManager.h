#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/CallBack.h"
#include "game/sdk/Placements.h"

namespace pelvaro {

/// Passes interstitial requests on to the SDK manager, and fails them while there is none.
class VeskoInterstitialAdManager : public engine::Component {
 public:
  static void ShowMaxInterstitial(InterstitialPlacementName placement, CallBack success, CallBack fail);
  static void ShowInterstitialAdMobIfNoMax(InterstitialPlacementName placement, CallBack success,
                                           CallBack fail) {
    ShowMaxInterstitial(placement, std::move(success), std::move(fail));
  }
};

}  // namespace pelvaro
