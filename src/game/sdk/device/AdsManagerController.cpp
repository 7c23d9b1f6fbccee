/*
 * Does nothing unless isAndroid is set, and then needs an owner with at least one child.
 */
#include "game/sdk/device/AdsManagerController.h"

#include "engine/scene/Scenes.h"

namespace pelvaro {

void AdsManagerController::OnCreate() {
  if (!isAndroid) return;
  Owner().Child(0).SetActive(true);
  engine::Scenes::KeepAcrossScenes(Owner());
}

}  // namespace pelvaro
