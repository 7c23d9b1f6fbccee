#pragma once

#include "platform/device/Vibration.h"

namespace pelvaro {

/// A computer does not shake, so each vibration is a line in the journal.
class LocalVibration : public Vibration {
 public:
  void Vibrate(int milliseconds) override;
  void Impact(ImpactFeedback feedback) override;
  void Notify(NotificationFeedback feedback) override;
};

}  // namespace pelvaro
