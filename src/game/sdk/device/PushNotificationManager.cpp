/*
 * Reads the launch count and logs it from the second launch on; it switches nothing on itself.
 */
#include "game/sdk/device/PushNotificationManager.h"

#include "engine/scene/Log.h"
#include "game/core/Preferences.h"

namespace pelvaro {

void PushNotificationManager::OnCreate() {
  const int launches = Preferences::Instance().session_count;
  if (launches >= 2) engine::Log::Info("Enabling push notification at session {}", launches);
}

}  // namespace pelvaro
