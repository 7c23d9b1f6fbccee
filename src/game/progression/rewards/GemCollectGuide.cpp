/*
 * Leads the player once to a building's gems. The routine waits for its turn, flies the camera
 * over, shows a hand and then waits for the claim before it gives the view back. FreeBuildingGems
 * calls HideHand when its panel opens, which also marks the guide as done.
 */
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
constexpr float kSamePlace = 1;

bool BuildingsGiveGems() { return !Preferences::Instance().buildings_complete_gems.empty(); }

}  // namespace

Routine GemCollectGuide::Guide() {
  // The tutorial has a hand of its own, and panels that must stay open.
  co_await Until([] { return keys::IsTutorialCompleted.IsOn(); });
  co_await Seconds(kDelaySeconds);
  co_await Until(MayGuideTakeOver);
  // Tested after the waits, because the flag may have been set while they lasted.
  if (IsGemGuideTutorialDone.IsOn() || !BuildingsGiveGems()) co_return;
  const FreeBuildingGems& gems = *tutorialClickButton->Owner().FindAbove<FreeBuildingGems>();
  if (!gems.CanClaim()) co_return;

  CameraController& camera = *LayerManager::Instance()->cameraController;
  // Taken before the flight, as the place to return to.
  const Vec3 playersView = camera.Owner().Position();
  // Locked until the hand shows. A tap during the flight would call HideHand too early, and the
  // hand would then appear with nothing left to hide it.
  tutorialClickButton->SetInteractable(false);
  // Touch control comes back when BuildingsGemPanel pays out, as its Claim enables the camera
  // controls.
  camera.DisableCameraTouchControls();
  camera.Tween().Position(gemCamGuidePosition, kFlightSeconds).Ease(Easing::Linear);
  GamePlayGui::Instance()->HidePopUp();
  co_await Seconds(kFlightSeconds);

  tutorialHand->SetActive(true);
  GamePlayGui::Instance()->gemCollectGuide->SetActive(true);
  tutorialClickButton->SetInteractable(true);

  // Waits for the payment, not for the tap: CanClaim stays true while the gem panel is open.
  co_await Until([&gems] { return !gems.CanClaim(); });
  // Another guide may have been waiting for the camera, or the canal have taken it elsewhere.
  const bool isStillHere = glm::distance(camera.Owner().Position(), gemCamGuidePosition) < kSamePlace;
  // Flies back only from within one unit of the guide's own position, so that a camera moved by
  // something else is left alone.
  if (isStillHere && camera.mobileTouchCamera->IsRunning())
    camera.Tween().Position(playersView, kFlightSeconds).Ease(Easing::InOutQuad);
}

void GemCollectGuide::HideHand() {
  tutorialHand->SetActive(false);
  IsGemGuideTutorialDone.Set(1);
}

void GemCollectGuide::OnDisable() {
  // Being disabled counts as done, even halfway through. Where buildings give no gems the flag
  // stays untouched, and the guide can still run later.
  if (BuildingsGiveGems()) IsGemGuideTutorialDone.Set(1);
}

}  // namespace pelvaro
