#pragma once

#include <string>

#include "platform/services/EventParams.h"

namespace pelvaro {

/// The second analytics service of the legacy ad layer.
class AppMetrica {
 public:
  virtual ~AppMetrica() = default;

  virtual void ReportEvent(const std::string& name, const EventParams& params) = 0;
};

}  // namespace pelvaro
