#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// While the tunable `is_notification` is 1: schedules two weeks of reminders whenever the player leaves, and
/// clears them on return.
class AndroidPushNotificationManager : public engine::Component {
 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void AdvanceDayCounter();
  void ScheduleReminders() const;

  int _dayCount = 0;
};

}  // namespace pelvaro
