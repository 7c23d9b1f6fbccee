/*
 * Registers the local implementation of each device, advertising and analytics interface with the
 * running app. The shared config is loaded before anything is registered, and the services then
 * work from that one `LocalBackend`.
 */
#include "platform/local/LocalServices.h"

#include "engine/scene/Paths.h"
#include "engine/scene/Slot.h"
#include "platform/local/LocalBackend.h"
#include "platform/local/ads/LocalAdMob.h"
#include "platform/local/ads/LocalAppReview.h"
#include "platform/local/ads/LocalMaxAds.h"
#include "platform/local/analytics/LocalAdjust.h"
#include "platform/local/analytics/LocalByteBrew.h"
#include "platform/local/analytics/LocalCrashLog.h"
#include "platform/local/analytics/LocalFacebook.h"
#include "platform/local/analytics/LocalFirebase.h"
#include "platform/local/analytics/LocalGameAnalytics.h"
#include "platform/local/analytics/LocalLegacyTrackers.h"
#include "platform/local/device/LocalBrowser.h"
#include "platform/local/device/LocalDevice.h"
#include "platform/local/device/LocalHttp.h"
#include "platform/local/device/LocalNotifications.h"
#include "platform/local/device/LocalVibration.h"

namespace pelvaro {

using engine::Provide;
using std::make_shared;

void ProvideLocalServices(const OutsideWorld& outside) {
  // Must stay first: a file that cannot be understood throws here, before any service has been
  // provided, so the app is not left with half of them.
  LocalBackend::Current().FollowConfigFile(engine::Paths::Current().config + "/services.json");

  // The template argument is the interface that callers ask for, not the local class.
  // `outside.browser` is null by default, as is `outside.web` below.
  Provide<Browser>(make_shared<LocalBrowser>(outside.browser));
  Provide<Device>(make_shared<LocalDevice>());
  Provide<Http>(make_shared<LocalHttp>(outside.web));
  Provide<Notifications>(make_shared<LocalNotifications>());
  Provide<Vibration>(make_shared<LocalVibration>());

  Provide<AdMob>(make_shared<LocalAdMob>());
  Provide<AppReview>(make_shared<LocalAppReview>());
  Provide<MaxAds>(make_shared<LocalMaxAds>());

  Provide<Adjust>(make_shared<LocalAdjust>());
  Provide<ByteBrew>(make_shared<LocalByteBrew>());
  Provide<CrashLog>(make_shared<LocalCrashLog>());
  Provide<Facebook>(make_shared<LocalFacebook>());
  Provide<Firebase>(make_shared<LocalFirebase>());
  Provide<GameAnalytics>(make_shared<LocalGameAnalytics>());
  // One class serves both interfaces, but each gets an object of its own, so the two share no
  // member state.
  Provide<AppMetrica>(make_shared<LocalLegacyTrackers>());
  Provide<RevenueTracker>(make_shared<LocalLegacyTrackers>());
}

}  // namespace pelvaro
