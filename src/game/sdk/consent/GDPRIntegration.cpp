/*
 * Decides at start whether the next scene loads at once or waits for consent. When consent is
 * needed, control passes to SDKBundleManager, which shows the popup and comes back through
 * GDPRPopupAccepted.
 */
#include "game/sdk/consent/GDPRIntegration.h"

#include "engine/scene/Scenes.h"
#include "game/core/Preferences.h"
#include "game/sdk/consent/GDPRManager.h"
#include "game/sdk/consent/SDKBundleManager.h"
#include "platform/device/Device.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr const char* kNextScene = "singletonScene";

bool IsConsentNeeded() {
  // An earlier acceptance settles the matter without asking the device for its region.
  if (Preferences::Instance().gdpr_accepted == 1) return false;
  const std::string region = Service<Device>().Region();
  Log::Info("isoRegion {}", region);
  return GDPRManager::IsGdprRegion(region);
}

}  // namespace

void GDPRIntegration::OnCreate() { Log::Info("Setting SDKBundleManager.Instance.protocol"); }

void GDPRIntegration::OnStart() {
  // Set before the popup can open, because the manager reports consent only through this
  // reference.
  SDKBundleManager::Instance()->protocol = *this;
  if (IsConsentNeeded()) {
    Log::Info("its a gdpr zone");
    SDKBundleManager::Instance()->ShowGDPR();
  } else {
    Log::Info("Loading next scene");
    Scenes::LoadAsync(kNextScene);
  }
}

void GDPRIntegration::GDPRPopupAccepted() {
  Log::Info("GDPR popup Accepted");
  // Stored so that IsConsentNeeded answers false from now on.
  Preferences::Instance().gdpr_accepted = 1;
  Scenes::LoadAsync(kNextScene);
}

}  // namespace pelvaro
