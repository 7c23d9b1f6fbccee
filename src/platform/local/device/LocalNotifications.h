#pragma once

#include "platform/device/Notifications.h"

namespace pelvaro {

/// Journals the reminders instead of showing them. A permission that is asked for is granted.
class LocalNotifications : public Notifications {
 public:
  bool HasPermission() const override;
  void RequestPermission() override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAll() override;
};

}  // namespace pelvaro
