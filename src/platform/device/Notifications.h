#pragma once

#include <chrono>
#include <string>

namespace pelvaro {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool highImportance = false;
};

struct Notification {
  std::string channel;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string color;  ///< "#RRGGBB"
  std::chrono::seconds delay{0};
};

/// Reminders that the device shows while the app is closed.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual bool HasPermission() const = 0;
  virtual void RequestPermission() = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  /// Removes the scheduled ones and the ones on display.
  virtual void CancelAll() = 0;
};

}  // namespace pelvaro
