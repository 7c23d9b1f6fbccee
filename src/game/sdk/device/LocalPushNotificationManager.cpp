/*
 * Logs the launch count on creation, then uses it at start to decide whether to activate the
 * reminders' object.
 */
#include "game/sdk/device/LocalPushNotificationManager.h"

#include "engine/scene/Log.h"
#include "game/core/Preferences.h"

namespace pelvaro {

void LocalPushNotificationManager::OnCreate() {
  engine::Log::Info("this is user session count {}", Preferences::Instance().session_count);
}

void LocalPushNotificationManager::OnStart() {
  const int launches = Preferences::Instance().session_count;
  // At a count of 0 or 1 the object is left as it is, not switched off.
  if (launches < 2) return;
  engine::Log::Info("Enabling push notification at session {}", launches);
  notificationScript->SetActive(true);
}

}  // namespace pelvaro
