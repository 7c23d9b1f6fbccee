#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Switches the reminders' object on from the second launch.
class LocalPushNotificationManager : public engine::Component {
 public:
  engine::Ref<engine::Object> notificationScript;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace pelvaro
