#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// Notes in the log that this is not the first launch.
class PushNotificationManager : public engine::Component {
 private:
  void OnCreate() override;
};

}  // namespace pelvaro
