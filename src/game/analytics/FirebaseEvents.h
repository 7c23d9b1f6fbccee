#pragma once

#include <string>

#include "platform/services/EventParams.h"

namespace pelvaro {

/// Calls of Firebase that never fail their caller.
struct FirebaseEvents {
  static void SendEvent(const std::string& name, const EventParams& params = {});
  static void SendEvent(const std::string& name, const std::string& parameterName, const std::string& value);

  /// Turns Firebase's debug log on in a debug build.
  static void FollowDebugBuild();
};

}  // namespace pelvaro
