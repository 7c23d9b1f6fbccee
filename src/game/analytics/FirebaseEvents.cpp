#include "game/analytics/FirebaseEvents.h"

#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/sdk/TryService.h"
#include "platform/services/Firebase.h"

namespace pelvaro {

void FirebaseEvents::SendEvent(const std::string& name, const EventParams& params) {
  TryService<Firebase>("Firebase event " + name + " failed: ",
                       [&](Firebase& firebase) { firebase.LogEvent(name, params); });
}

void FirebaseEvents::SendEvent(const std::string& name, const std::string& parameterName,
                               const std::string& value) {
  SendEvent(name, {{parameterName, value}});
}

void FirebaseEvents::FollowDebugBuild() {
  if (!FirebaseAbTesting::IsDebugBuild()) return;
  TryService<Firebase>("Firebase debug log failed: ",
                       [](Firebase& firebase) { firebase.EnableDebugLogging(); });
}

}  // namespace pelvaro
