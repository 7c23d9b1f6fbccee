#include "game/progression/rewards/GemCollectGuide.h"

#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/progression/rewards/FreeBuildingGems.h"
#include "game/screens/GamePlayGui.h"
#include "game/screens/Guides.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kDelaySeconds = 2;
constexpr float kFlightSeconds = 1;

bool BuildingsGiveGems() { return !Preferences::Instance().buildings_complete_gems.empty(); }

}  // namespace

Routine GemCollectGuide::Guide() {
  // The tutorial has a hand of its own, and panels that must stay open.
  co_await Until([] { return keys::IsTutorialCompleted.IsOn(); });
  co_await Seconds(kDelaySeconds);
  co_await Until(MayGuideTakeOver);
  if (IsGemGuideTutorialDone.IsOn() || !BuildingsGiveGems()) co_return;
  if (!tutorialClickButton->Owner().FindAbove<FreeBuildingGems>()->CanClaim()) co_return;

  CameraController& camera = *LayerManager::Instance()->cameraController;
  tutorialClickButton->SetInteractable(false);
  camera.DisableCameraTouchControls();
  camera.Tween().Position(gemCamGuidePosition, kFlightSeconds).Ease(Easing::Linear);
  GamePlayGui::Instance()->HidePopUp();
  co_await Seconds(kFlightSeconds);

  tutorialHand->SetActive(true);
  GamePlayGui::Instance()->gemCollectGuide->SetActive(true);
  tutorialClickButton->SetInteractable(true);
}

void GemCollectGuide::HideHand() {
  tutorialHand->SetActive(false);
  IsGemGuideTutorialDone.Set(1);
}

void GemCollectGuide::OnDisable() {
  if (BuildingsGiveGems()) IsGemGuideTutorialDone.Set(1);
}

}  // namespace pelvaro
