/*
 * Checks the Android API level and a stored flag before asking for permission to post
 * notifications.
 */
#include "game/sdk/device/NotificationPermissionScript.h"

#include "engine/scene/Slot.h"
#include "platform/device/Device.h"
#include "platform/device/Notifications.h"

namespace pelvaro {

void NotificationPermissionScript::AskPermission() {
  constexpr int kFirstLevelThatAsks = 33;
  // Off Android the level counts as 0, so the function returns here and the stored flag is not
  // used up.
  if (AndroidApiLevel().value_or(0) < kFirstLevelThatAsks || !Ask_Permission_Once.IsOn()) return;
  RequestNotificationPermission();
  // Cleared whatever the player answers, and also when permission was already held.
  Ask_Permission_Once.Set(0);
}

std::optional<int> NotificationPermissionScript::AndroidApiLevel() {
  return engine::Service<Device>().AndroidApiLevel();
}

void NotificationPermissionScript::RequestNotificationPermission() {
  auto& notifications = engine::Service<Notifications>();
  if (!notifications.HasPermission()) notifications.RequestPermission();
}

}  // namespace pelvaro
