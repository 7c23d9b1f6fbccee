/*
 * Keeps its owner across scenes once it has claimed the singleton.
 */
#include "game/sdk/device/LoadingAnimation.h"

#include "engine/scene/Scenes.h"

namespace pelvaro {

void LoadingAnimation::OnCreate() {
  if (ClaimInstance()) engine::Scenes::KeepAcrossScenes(Owner());
}

}  // namespace pelvaro
