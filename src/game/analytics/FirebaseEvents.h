#pragma once

#include <string>

#include "platform/services/AdNetwork.h"
#include "platform/services/EventParams.h"

namespace pelvaro {

/// Calls of Firebase that never fail their caller.
struct FirebaseEvents {
  static void SendEvent(const std::string& name, const EventParams& params = {});
  static void SendEvent(const std::string& name, const std::string& parameterName, const std::string& value);

  // "ad_impression" for the mediation service and for AdMob. It waits until Firebase is ready.
  static void RevenuePaidEvent(const AdInfo& impression);
  static void RevenuePaidEvent(const AdInfo& impression, const std::string& format);

  /// Turns Firebase's debug log on in a debug build.
  static void FollowDebugBuild();
};

}  // namespace pelvaro
