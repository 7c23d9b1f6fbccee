#pragma once

#include "engine/scene/Singleton.h"
#include "platform/device/Vibration.h"

namespace pelvaro {

/// Haptics. The operations need no instance, and do nothing on a device without a motor.
class vibrationManager : public engine::Component, public engine::Singleton<vibrationManager> {
 public:
  /// Vibrates that many milliseconds, if the player has vibration on. Every kind of feedback feels the same.
  static void vibration(float vibrationValue, ImpactFeedback feedback);

  // These disregard the player's switch.
  static void ImpactClick(ImpactFeedback feedback);
  static void NotificationClick(NotificationFeedback feedback);

 protected:
  void OnCreate() override;
};

struct My_Vibration {
  /// A short buzz that disregards the player's switch.
  static void VibrateIt();
};

}  // namespace pelvaro
