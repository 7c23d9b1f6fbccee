/*
 * Handles the two answers of the popup: agreeing raises the event and destroys the owner, while
 * refusing toggles the panels.
 */
#include "game/sdk/consent/VeskoGDPRSmart.h"

#include "game/core/vibrationManager.h"

namespace pelvaro {
namespace {

constexpr const char* kAnswerLogLine = "GDPR accepted, lets run game";

}  // namespace

void VeskoGDPRSmart::Agree() {
  engine::Log::Info(kAnswerLogLine);
  vibrationManager::ImpactClick(ImpactFeedback::Medium);
  agreed.Raise();
  Owner().Destroy();
}

void VeskoGDPRSmart::DontAgree() {
  engine::Log::Info(kAnswerLogLine);
  // Read before either panel changes, so that a second refusal swaps them back.
  const bool wasAsking = agreePanel->IsActiveSelf();
  agreePanel->SetActive(!wasAsking);
  dontAgreePanel->SetActive(wasAsking);
}

}  // namespace pelvaro
