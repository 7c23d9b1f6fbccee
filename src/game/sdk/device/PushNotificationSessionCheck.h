#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// Starts the chain of scenes, half a second after launch.
class PushNotificationSessionCheck : public engine::Component {
 private:
  void OnCreate() override;
};

}  // namespace pelvaro
