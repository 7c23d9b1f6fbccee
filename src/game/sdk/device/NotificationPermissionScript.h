#pragma once

#include <optional>

#include "engine/storage/Stored.h"

namespace pelvaro {

/// Asks for leave to post notifications, once per install, on the Android versions that need it.
struct NotificationPermissionScript {
  /// 1 until the player has been asked.
  static constexpr engine::StoredInt Ask_Permission_Once{"Ask_Permission_Once", 1};

  static void AskPermission();
  /// Nothing on a device that does not run Android.
  static std::optional<int> AndroidApiLevel();
  static void RequestNotificationPermission();
};

}  // namespace pelvaro
