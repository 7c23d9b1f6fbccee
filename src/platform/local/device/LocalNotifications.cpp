/*
 * Journals notification channels, reminders and cancellations, and keeps the permission in the
 * backend's shared configuration. Nothing is remembered here, so cancelling adds a line to the
 * journal and leaves the earlier ones alone.
 */
#include "platform/local/device/LocalNotifications.h"

#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

constexpr const char* kService = "notifications";

}  // namespace

bool LocalNotifications::HasPermission() const {
  return LocalBackend::Current().config.notificationPermission;
}

void LocalNotifications::RequestPermission() {
  LocalBackend::Current().Record(kService, "request_permission");
  // Granted at once and without a dialog, so HasPermission returns true as soon as this call is
  // over, for every user of the same configuration.
  LocalBackend::Current().config.notificationPermission = true;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  LocalBackend::Current().Record(kService, "channel",
                                 {{"id", channel.id},
                                  {"name", channel.name},
                                  {"description", channel.description},
                                  {"importance", channel.highImportance ? "high" : "default"}});
}

// The permission is not looked at, so a reminder is journalled whether or not it was granted. The
// delay is written as a plain whole number.
void LocalNotifications::Schedule(const Notification& notification) {
  LocalBackend::Current().Record(kService, "schedule",
                                 {{"channel", notification.channel},
                                  {"text", notification.text},
                                  {"seconds", static_cast<int>(notification.delay.count())},
                                  {"smallIcon", notification.smallIcon},
                                  {"largeIcon", notification.largeIcon},
                                  {"color", notification.color}});
}

void LocalNotifications::CancelAll() { LocalBackend::Current().Record(kService, "cancel_all"); }

}  // namespace pelvaro
