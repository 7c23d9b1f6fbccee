/*
 * Waits one frame on the ad policy's own routine, then asks the policy for a panel-close
 * interstitial.
 */
#include "game/ads/PanelCloseInterstitial.h"

#include "engine/scene/Log.h"
#include "game/ads/VeskoAdsManager.h"
#include "game/analytics/tuning/AdTuning.h"

namespace pelvaro {
namespace {

engine::Routine ShowInNextFrame(VeskoAdsManager& policy) {
  co_await engine::NextFrame();
  // The tuning is tested first, so a switched-off feature is not logged as suppressed.
  if (AdTuning::Interstitial_At_PanelsClose.IsOn() && !policy.TryShowPanelCloseInterstitial()) {
    engine::Log::Info("[Interstitial at panel close] Suppressed by normal ad safety/cadence gates.");
  }
}

}  // namespace

void PanelCloseInterstitial::TryShow() {
  if (const auto& policy = VeskoAdsManager::Instance()) policy->StartRoutine(ShowInNextFrame(*policy));
}

}  // namespace pelvaro
