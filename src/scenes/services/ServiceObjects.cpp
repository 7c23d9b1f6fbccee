/*
 * Sets up the service layer in three steps: settings and templates before any scene, a few objects
 * for the launch scene, and then the SDK, analytics, ad and notification objects. The templates go
 * in under resource names, so the components that own those names can ask for their screens later.
 * Values from the build settings are copied into the analytics components as these are created,
 * which is why the settings have to be loaded first. Within the last step the order of the calls
 * matters.
 */
#include "scenes/services/ServiceObjects.h"

#include "engine/scene/App.h"
#include "engine/scene/Resources.h"
#include "engine/ui/LogConsole.h"
#include "game/ads/TryAppOpen.h"
#include "game/ads/VeskoAdsManager.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/analytics/tuning/ByteBrewAnalytics.h"
#include "game/analytics/ziruva/ZiruvaProjectHost.h"
#include "game/sdk/BuildSettings.h"
#include "game/sdk/DravenorSdkManager.h"
#include "game/sdk/InternetChecker.h"
#include "game/sdk/PrivacyPolicy.h"
#include "game/sdk/WebPages.h"
#include "game/sdk/device/AndroidPushNotificationManager.h"
#include "game/sdk/device/CheckInternetConnection.h"
#include "game/sdk/device/LocalPushNotificationManager.h"
#include "game/sdk/device/MemoryManager.h"
#include "game/sdk/device/PushNotificationManager.h"
#include "game/sdk/device/PushNotificationSessionCheck.h"
#include "scenes/services/SdkScreens.h"

namespace pelvaro {

using namespace engine;

namespace {

void BuildAnalytics(Object& scene) {
  const auto& build = BuildSettings::Instance();
  scene.AddChild("AnalyticEvents").Add<AnalyticEvents>();

  auto& hub = scene.AddChild("UniversalAnalyticsManager").Add<UniversalAnalyticsManager>();
  // The adjust tokens come from the build settings; the hub holds none of its own in this code.
  hub.adjustAdRevenueCountToken = build.adjustAdRevenueCountToken;
  hub.adjustCustomEventTokenMap.entries = build.adjustEventTokens;
  // Has to follow the assignment above, which replaces the whole list and would wipe out defaults
  // added earlier.
  hub.adjustCustomEventTokenMap.EnsureDefaultEntries();

  auto& abTesting = scene.AddChild("FirebaseAbTesting").Add<FirebaseAbTesting>();
  abTesting.isDebugBuild = build.isDebugBuild;
  // The component knows the path, and `SiteAddress` turns it into the full address.
  abTesting.jsonAddress = SiteAddress(FirebaseAbTesting::kJsonPath);

  scene.AddChild("CheckInternetConnection").Add<CheckInternetConnection>();
}

void BuildAds(Object& scene) {
  scene.AddChild("ByteBrewAnalytics").Add<ByteBrewAnalytics>();
  // The screens are built as soon as the manager exists, and their canvas hangs under the
  // manager's object.
  BuildAdBreakScreens(scene.AddChild("VeskoAdsManager").Add<VeskoAdsManager>());
  scene.AddChild("TryAppOpen").Add<TryAppOpen>();
}

void BuildReminders(Object& scene) {
  Object& holder = scene.AddChild("LocalPushNotificationManager");
  // The script's object starts switched off and is handed to the holder's manager through
  // `notificationScript`, so the manager decides when it comes alive.
  Object& reminders = holder.AddChild("notificationScript").SetActive(false);
  reminders.Add<AndroidPushNotificationManager>();
  holder.Add<LocalPushNotificationManager>().notificationScript = reminders;
  holder.Add<PushNotificationManager>();
}

}  // namespace

void SetUpServiceLayer() {
  // Comes first because it can throw: after a bad settings file nothing below has been registered.
  LoadSettings();
  Resources::Register<Template>(InternetChecker::kResourceName, BuildInternetChecker);
  Resources::Register<Template>(PrivacyPolicy::kResourceName, BuildPrivacyDialog);
  Resources::Register<Template>(DravenorSdkManager::kConsoleResourceName, BuildLogConsole);
  // Subscribed on behalf of `Scenes::Kept()`, not of a scene's object, since no scene has been
  // built at this point. The call runs before the first one.
  App::Current().beforeFirstScene.Subscribe(Scenes::Kept(), ZiruvaProjectHost::AutoRegister);
}

// Kept apart from `BuildServiceObjects` because these two objects belong to an earlier scene than
// the services do.
void BuildLaunchObjects(Object& scene) {
  scene.AddChild("MemoryManager").Add<MemoryManager>();
  scene.AddChild("PushNotificationSessionCheck").Add<PushNotificationSessionCheck>();
}

void BuildServiceObjects(Object& scene) {
  // Before the analytics hub: GameAnalytics tracks the mediated impressions only if the manager starts it.
  scene.AddChild("DravenorSdkManager").Add<DravenorSdkManager>();
  BuildAnalytics(scene);
  BuildAds(scene);
  BuildReminders(scene);
}

}  // namespace pelvaro
