/*
 * Sends events to Firebase through a guarded call, so a failure is reported with the event's name.
 * Paid impressions take a longer way: their parameters are put together at once, and a routine on
 * the SDK manager holds them until analytics is ready. The two impression overloads differ only in
 * the platform, source and format they fill in.
 */
#include "game/analytics/FirebaseEvents.h"

#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/sdk/DravenorSdkManagerBase.h"
#include "game/sdk/Tasks.h"
#include "game/sdk/TryService.h"
#include "platform/services/Firebase.h"

namespace pelvaro {
namespace {

// The parameters are taken by value because the routine outlives the call that started it; a
// reference would dangle after the first wait.
engine::Routine SendWhenReady(EventParams params) {
  while (!DravenorSdkManagerBase::Instance()->IsAnalyticsReady()) co_await Tasks::Delay(1);
  FirebaseEvents::SendEvent("ad_impression", params);
}

void SendImpression(const char* platform, const std::string& source, const AdInfo& ad,
                    const std::string& format) {
  const auto& manager = DravenorSdkManagerBase::Instance();
  // The manager both runs the routine and answers the readiness question, so without one the
  // impression is dropped.
  if (!manager) return;
  manager->StartRoutine(SendWhenReady({{"ad_platform", platform},
                                       {"ad_source", source},
                                       {"ad_unit_name", ad.unit},
                                       {"ad_format", format},
                                       {"value", ad.revenue},
                                       {"currency", "USD"}}));
}

}  // namespace

void FirebaseEvents::SendEvent(const std::string& name, const EventParams& params) {
  TryService<Firebase>("Firebase event " + name + " failed: ",
                       [&](Firebase& firebase) { firebase.LogEvent(name, params); });
}

void FirebaseEvents::SendEvent(const std::string& name, const std::string& parameterName,
                               const std::string& value) {
  SendEvent(name, {{parameterName, value}});
}

void FirebaseEvents::RevenuePaidEvent(const AdInfo& impression) {
  SendImpression("AppLovin", impression.network, impression, impression.format);
}

// AdMob stands as both platform and source, and the format comes from the caller instead of the
// impression.
void FirebaseEvents::RevenuePaidEvent(const AdInfo& impression, const std::string& format) {
  SendImpression("Admob", "Admob", impression, format);
}

void FirebaseEvents::FollowDebugBuild() {
  if (!FirebaseAbTesting::IsDebugBuild()) return;
  TryService<Firebase>("Firebase debug log failed: ",
                       [](Firebase& firebase) { firebase.EnableDebugLogging(); });
}

}  // namespace pelvaro
