/*
 * Shows what one building offers and hands the claim back to that building, which does the paying.
 * OpenGemsPanel remembers the building for the later Claim.
 */
#include "game/progression/rewards/BuildingsGemPanel.h"

#include "game/progression/rewards/FreeBuildingGems.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {

using namespace engine;

void BuildingsGemPanel::OpenGemsPanel(int gems, FreeBuildingGems& source) {
  xValueText->SetText(Localised("GetTimesWith", xValue));
  gemsText->SetText(Localised("GemCount", gems));
  xValueGemsText->SetText(std::to_string(gems * xValue));
  _freeBuildingGems = source;
  OpenPanel();
}

void BuildingsGemPanel::Claim(int times) {
  // With no building to pay, the panel still closes and the camera controls still come back.
  if (_freeBuildingGems) _freeBuildingGems->ClaimRewardWithAd(times);
  ClosePanel();
  LayerManager::Instance()->cameraController->EnableCameraControls();
}

}  // namespace pelvaro
