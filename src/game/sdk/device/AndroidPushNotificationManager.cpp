/*
 * Plans reminders when the player leaves and cancels them at start and on return. A stored counter
 * from 1 to 7 gives the current place in the week, and the reminders are spaced relative to it.
 * The place is held in _dayCount, which has to be advanced before the reminders are worked out
 * from it.
 */
#include "game/sdk/device/AndroidPushNotificationManager.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/scene/Slot.h"
#include "engine/text/Localisation.h"
#include "game/core/Preferences.h"
#include "platform/device/Notifications.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr const char* kChannel = "push";
constexpr int kDaysInWeek = 7;
constexpr int kLastReminderDays = 15;
// Holds the place that the next advance will use, not the current one.
constexpr StoredInt kDayPassed{"dayPassedAndroid", 1};

struct WeeklyReminder {
  const char* textKey;
  int day;
};
// Day6 falls on place 7, so no weekly reminder is tied to place 6.
constexpr WeeklyReminder kWeeklyReminders[] = {{"Day1", 1}, {"Day2", 2}, {"Day3", 3},
                                               {"Day4", 4}, {"Day5", 5}, {"Day6", 7}};

bool AreRemindersOn() { return Preferences::Instance().is_notification == 1; }

void Remind(const char* textKey, int daysAhead) {
  Service<Notifications>().Schedule({.channel = kChannel,
                                     .text = Tr(textKey),
                                     .smallIcon = "app_icon",
                                     .largeIcon = "app_icon_large",
                                     .color = "#FFFFFF",
                                     .delay = std::chrono::days(daysAhead)});
}

}  // namespace

void AndroidPushNotificationManager::OnCreate() { Scenes::KeepAcrossScenes(Owner()); }

void AndroidPushNotificationManager::OnStart() {
  if (!AreRemindersOn()) return;
  AdvanceDayCounter();
  Service<Notifications>().CancelAll();
  Log::Info("{}", _dayCount);
}

void AndroidPushNotificationManager::OnPause(bool paused) {
  if (!AreRemindersOn()) return;
  // Coming back to the app only cancels; the counter stays where it is.
  if (!paused) return Service<Notifications>().CancelAll();
  AdvanceDayCounter();
  // The channel is registered before the reminders that name it are scheduled.
  Service<Notifications>().RegisterChannel({.id = kChannel,
                                            .name = "reminder",
                                            .description = "Reminds the player to play the game",
                                            .highImportance = true});
  ScheduleReminders();
}

void AndroidPushNotificationManager::OnQuit() {
  if (!AreRemindersOn()) return;
  Log::Info("notification application quit");
  ScheduleReminders();
}

// Moves one step at each call, whatever the calendar says.
void AndroidPushNotificationManager::AdvanceDayCounter() {
  // A stored value out of range is pulled back in: 0 becomes 1, and 9 becomes 7.
  _dayCount = std::clamp(kDayPassed.Get(), 1, kDaysInWeek);
  Log::Info("DayPassed {}", _dayCount);
  // The remainder wraps the week: 3 is followed by 4, and 7 by 1.
  kDayPassed.Set(_dayCount % kDaysInWeek + 1);
  Log::Info("Set DayPassed {}", kDayPassed.Get());
  Store::Current().Flush();
}

void AndroidPushNotificationManager::ScheduleReminders() const {
  Log::Info("Push notifications are called for andriod");
  for (const auto& [textKey, day] : kWeeklyReminders) {
    const int daysAhead = day - _dayCount;
    // A place already reached moves to the next week, so the wait stays between 1 and 7 days. At
    // place 3, Day5 comes in 2 days, Day1 in 5 (-2 + 7) and Day3 in 7.
    Remind(textKey, daysAhead > 0 ? daysAhead : daysAhead + kDaysInWeek);
  }
  // Falls after the whole weekly round, whose longest wait is 7 days.
  Remind("Day7", kLastReminderDays);
}

}  // namespace pelvaro
