#pragma once

#include "engine/scene/Singleton.h"

namespace pelvaro {

/// Starts ByteBrew's push notifications, once in a run.
class ByteBrewPushNotificationManager : public engine::Component,
                                        public engine::Singleton<ByteBrewPushNotificationManager> {
 public:
  /// Made at first use when no scene holds one.
  static ByteBrewPushNotificationManager& GetOrCreateInstance();

  /// While ByteBrew has not started this only warns, and may be tried again.
  void RequestPushNotification();

 private:
  void OnCreate() override;

  bool _hasRequestedPushNotification = false;
};

}  // namespace pelvaro
