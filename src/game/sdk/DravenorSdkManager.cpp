/*
 * Draws the version and loading progress kept by the base class, every frame until the held scene
 * is let in.
 */
#include "game/sdk/DravenorSdkManager.h"

#include <cmath>

#include "engine/ui/graphics/Label.h"

namespace pelvaro {

void DravenorSdkManager::OnStart() {
  // The base builds the version text and sets the progress to 0, so it has to run first.
  DravenorSdkManagerBase::OnStart();
  if (versionText) versionText->SetText(Version());
  RefreshLoadingBar();
}

void DravenorSdkManager::OnFrame() {
  if (!SceneActivation()) RefreshLoadingBar();
}

void DravenorSdkManager::RefreshLoadingBar() const {
  if (loadingBarFill) loadingBarFill->SetFill(loadProgress);
  if (!loadingText) return;
  // Clamped, then rounded: 0.996 shows as 100.
  const auto percent = static_cast<int>(std::nearbyint(engine::Clamp01(loadProgress) * 100));
  loadingText->SetText(engine::Localised("SdkLoadingPercent", percent));
}

}  // namespace pelvaro
