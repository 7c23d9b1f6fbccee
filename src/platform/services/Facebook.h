#pragma once

#include <functional>
#include <string>

#include "platform/services/EventParams.h"

namespace pelvaro {

class Facebook {
 public:
  virtual ~Facebook() = default;

  /// Answers on the main thread, on a later frame, or never. `started` may be empty.
  virtual void Start(std::function<void()> started) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAutomaticEvents(bool enabled) = 0;
  virtual void EnableAdvertiserTracking() = 0;
  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
};

}  // namespace pelvaro
