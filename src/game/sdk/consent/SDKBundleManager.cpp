/*
 * Carries consent from the popup to the rest of the game. ShowGDPR builds the popup and listens
 * for its validated event, and OnConsent then stores the answer and informs the protocol.
 */
#include "game/sdk/consent/SDKBundleManager.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/sdk/consent/GDPRController.h"
#include "game/sdk/consent/GDPRIntegration.h"
#include "game/sdk/consent/GDPRManager.h"
#include "platform/device/Device.h"

namespace pelvaro {

using namespace engine;

void SDKBundleManager::OnCreate() {
  // Only the component that wins the claim keeps its owner across scenes.
  if (ClaimInstance()) Scenes::KeepAcrossScenes(Owner());
}

void SDKBundleManager::OnStart() {
  Log::Info("Vesko gdpr region is {}", Service<Device>().Region());
  if (GDPRManager::CurrentState() != GDPRManager::State::Needed) Log::Info("Vesko GDPR Concent called");
}

void SDKBundleManager::ShowGDPR() {
  const auto* build = Resources::Find<Template>(kPopupResourceName);
  // Without the template no popup appears, and the call ends with a logged error.
  if (!build) return Log::Error("There is no resource named {}", kPopupResourceName);
  Scenes::Root()
      .Instantiate("GDPRCanvas", *build)
      .Get<GDPRController>()
      .validated.Subscribe(*this, &SDKBundleManager::OnConsent);
}

void SDKBundleManager::OnConsent() {
  GDPRManager::GrantConsent();
  Log::Info("Vesko GDPR Concent called");
  // Told last, once the consent is stored, because the protocol goes on to load the next scene.
  if (protocol) protocol->GDPRPopupAccepted();
}

}  // namespace pelvaro
