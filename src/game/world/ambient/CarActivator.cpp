/*
 * Gives the cars random looks at the start, then checks each frame in two stages: first to show
 * the cars, then, if this stretch replaces another, to hide the old one.
 */
#include "game/world/ambient/CarActivator.h"

#include "engine/render/Model.h"
#include "engine/scene/Random.h"
#include "game/core/GameManager.h"

namespace pelvaro {

using namespace engine;

void CarActivator::OnStart() {
  if (looks.empty()) return;
  for (const auto& car : cars) car->Get<Model>().mesh = Random().Pick(looks);
}

void CarActivator::OnFrame() {
  if (!_once) {
    if (!targetObject->IsActive() || !GameManager::Instance()->readyToUnlockTraffic) return;
    for (const auto& car : cars) car->SetActive(true);
    // Keeps the first stage from running again while the second still waits.
    _once = true;
  }
  if (previousSpwaner) {
    if (!(nextTargetObject ? nextTargetObject->IsActive() : nextNotNeeded)) return;
    previousPathObject->SetActive(false);
  }
  SetEnabled(false);
}

}  // namespace pelvaro
