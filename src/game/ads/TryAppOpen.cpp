/*
 * Opens the app-open window at the start of a later launch.
 */
#include "game/ads/TryAppOpen.h"

#include <utility>

#include "game/ads/VeskoAdsManager.h"
#include "game/sdk/DravenorSdkManagerBase.h"

namespace pelvaro {
namespace {

struct LaunchState {
  bool hasAppOpenTriggered = false;
};

}  // namespace

void TryAppOpen::OnStart() {
  // Set before the first-launch test; otherwise a second start in the first run would find the key
  // and ask for the ad.
  if (std::exchange(engine::Slot<LaunchState>().hasAppOpenTriggered, true)) return;
  if (!HasLaunchedBefore.Exists()) return HasLaunchedBefore.Set(1);
  if (const auto& policy = VeskoAdsManager::Instance()) policy->BlockInterstitialsForAppOpenWindow();
  if (const auto& manager = DravenorSdkManagerBase::Instance()) manager->ActivateAppOpenOnSameSession();
}

}  // namespace pelvaro
