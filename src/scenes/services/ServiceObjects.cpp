#include "scenes/services/ServiceObjects.h"

#include "game/analytics/AnalyticEvents.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/sdk/BuildSettings.h"
#include "game/sdk/WebPages.h"
#include "game/sdk/device/AndroidPushNotificationManager.h"
#include "game/sdk/device/CheckInternetConnection.h"
#include "game/sdk/device/LocalPushNotificationManager.h"
#include "game/sdk/device/MemoryManager.h"
#include "game/sdk/device/PushNotificationManager.h"
#include "game/sdk/device/PushNotificationSessionCheck.h"

namespace pelvaro {

using namespace engine;

namespace {

void BuildAnalytics(Object& scene) {
  const auto& build = BuildSettings::Instance();
  scene.AddChild("AnalyticEvents").Add<AnalyticEvents>();

  auto& hub = scene.AddChild("UniversalAnalyticsManager").Add<UniversalAnalyticsManager>();
  hub.adjustAdRevenueCountToken = build.adjustAdRevenueCountToken;
  hub.adjustCustomEventTokenMap.entries = build.adjustEventTokens;
  hub.adjustCustomEventTokenMap.EnsureDefaultEntries();

  auto& abTesting = scene.AddChild("FirebaseAbTesting").Add<FirebaseAbTesting>();
  abTesting.isDebugBuild = build.isDebugBuild;
  abTesting.jsonAddress = SiteAddress(FirebaseAbTesting::kJsonPath);

  scene.AddChild("CheckInternetConnection").Add<CheckInternetConnection>();
}

void BuildReminders(Object& scene) {
  Object& holder = scene.AddChild("LocalPushNotificationManager");
  Object& reminders = holder.AddChild("notificationScript").SetActive(false);
  reminders.Add<AndroidPushNotificationManager>();
  holder.Add<LocalPushNotificationManager>().notificationScript = reminders;
  holder.Add<PushNotificationManager>();
}

}  // namespace

void SetUpServiceLayer() { LoadSettings(); }

void BuildLaunchObjects(Object& scene) {
  scene.AddChild("MemoryManager").Add<MemoryManager>();
  scene.AddChild("PushNotificationSessionCheck").Add<PushNotificationSessionCheck>();
}

void BuildServiceObjects(Object& scene) {
  BuildAnalytics(scene);
  BuildReminders(scene);
}

}  // namespace pelvaro
