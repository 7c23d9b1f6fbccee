/*
 * Passes the request for push notifications to ByteBrew through TryService, so a missing service
 * or an exception does not reach the caller. A flag held by the singleton stops repeats after a
 * successful start.
 */
#include "game/sdk/device/ByteBrewPushNotificationManager.h"

#include "engine/scene/Scenes.h"
#include "game/sdk/TryService.h"
#include "platform/services/ByteBrew.h"

namespace pelvaro {

using namespace engine;

ByteBrewPushNotificationManager& ByteBrewPushNotificationManager::GetOrCreateInstance() {
  if (Instance()) return *Instance();
  // Created under the kept root, so it does not belong to the scene that first asked for it.
  return Scenes::Kept().AddChild("ByteBrewPushNotificationManager").Add<ByteBrewPushNotificationManager>();
}

void ByteBrewPushNotificationManager::OnCreate() {
  if (ClaimInstance()) Scenes::KeepAcrossScenes(Owner());
}

void ByteBrewPushNotificationManager::RequestPushNotification() {
  if (_hasRequestedPushNotification) return Log::Info("Push notification request already made.");
  TryService<ByteBrew>("ByteBrew push notification request failed: ", [this](ByteBrew& byteBrew) {
    if (!byteBrew.IsReady())
      return Log::Warning("ByteBrew is not initialized. Push notification request aborted.");
    byteBrew.StartPushNotifications();
    Log::Info("ByteBrew started request for push notification");
    // Set only after the start has returned. If that call throws, the flag stays false and a later
    // request tries again.
    _hasRequestedPushNotification = true;
  });
}

}  // namespace pelvaro
