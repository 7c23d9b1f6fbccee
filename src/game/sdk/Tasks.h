#pragma once

#include <cmath>

#include "engine/scene/Routine.h"

namespace pelvaro {

struct Tasks {
  /// Waits whole milliseconds of real time, so less than one is no wait at all. A routine that awaits it is
  /// cancelled through its handle, and does not go on once the app has ended.
  static engine::Wait Delay(double seconds) {
    const double milliseconds = std::trunc(seconds * 1000);
    return milliseconds > 0 ? engine::RealSeconds(milliseconds / 1000) : engine::Until([] { return true; });
  }
};

}  // namespace pelvaro
