/*
 * Steps the quality down five times on creation, then once for each handled low-memory warning
 * while enabled.
 */
#include "game/sdk/device/MemoryManager.h"

#include <utility>

#include "engine/render/Quality.h"
#include "engine/scene/App.h"
#include "engine/scene/Scenes.h"

namespace pelvaro {

using namespace engine;

void MemoryManager::OnCreate() {
  constexpr int kLevelsDroppedAtStart = 5;
  if (ClaimInstance()) Scenes::KeepAcrossScenes(Owner());
  for (int step = 0; step < kLevelsDroppedAtStart; ++step) Quality::Current().Lower();
}

void MemoryManager::OnEnable() { App::Current().lowMemory.Subscribe(*this, &MemoryManager::OnLowMemory); }

// Pairs with OnEnable, so a disabled component gets no warnings.
void MemoryManager::OnDisable() { App::Current().lowMemory.Unsubscribe(*this); }

void MemoryManager::OnLowMemory() {
  Log::Info("Device have low memory ");
  // Sets the flag and tests its old value, so a warning that arrives during the handling is
  // ignored. The reset below lets the next one through.
  if (std::exchange(_once, true)) return;
  Quality::Current().Lower();
  Log::Info("Reducing quality and releasing memory");
  _once = false;
}

}  // namespace pelvaro
