/*
 * Creates one helicopter at start if the tunable is exactly 1 and passes on its routes, rest time
 * and particles; otherwise a pad hides itself.
 */
#include "game/world/helicopter/VipHelicopterManager.h"

#include "game/core/Preferences.h"
#include "game/world/helicopter/VipHelicopter.h"

namespace pelvaro {

using namespace engine;

void VipHelicopterManager::OnStart() {
  if (Preferences::Instance().is_vip_helicopters == 1) {
    Owner()
        .Instantiate("VipHelicopter", vipHelicopter)
        .Get<VipHelicopter>()
        .OnSpawn(*heliPath, restTime, *heliParticles);
  } else if (isHeliPad) {
    SetActive(false);
  }
}

}  // namespace pelvaro
