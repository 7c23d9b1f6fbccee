#include "game/screens/Guides.h"

#include "game/core/SharedKeys.h"
#include "game/staff/ProjectManagers.h"
#include "game/staff/panels/NewHirePanel.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {

bool MayGuideTakeOver() {
  const auto& staff = ProjectManagers::Instance();
  return keys::IsTutorialCompleted.IsOn() &&
         LayerManager::Instance()->cameraController->mobileTouchCamera->IsRunning() &&
         !(staff && staff->managerNewHirePanel->IsActive());
}

}  // namespace pelvaro
