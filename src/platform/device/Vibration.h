#pragma once

namespace pelvaro {

enum class ImpactFeedback { Light, Medium, Heavy };
enum class NotificationFeedback { Success, Warning, Error };

/// The device's vibration motor. It knows nothing of the player's vibration switch.
class Vibration {
 public:
  virtual ~Vibration() = default;

  virtual void Vibrate(int milliseconds) = 0;
  virtual void Impact(ImpactFeedback feedback) = 0;
  virtual void Notify(NotificationFeedback feedback) = 0;
};

}  // namespace pelvaro
