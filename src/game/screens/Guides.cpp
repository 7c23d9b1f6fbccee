/*
 * Reads live state from left to right, so the camera and the panel stack are looked up only once
 * the tutorial is completed.
 */
#include "game/screens/Guides.h"

#include "game/core/SharedKeys.h"
#include "game/screens/GamePlayGui.h"
#include "game/staff/panels/StaffPanel.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {

bool MayGuideTakeOver() {
  return keys::IsTutorialCompleted.IsOn() &&
         LayerManager::Instance()->cameraController->mobileTouchCamera->IsRunning() &&
         !dynamic_cast<StaffPanel*>(GamePlayGui::Instance()->TopPanel());
}

}  // namespace pelvaro
