/*
 * Loads singletonScene through a delayed callback that captures nothing, so it does not refer back
 * to this component.
 */
#include "game/sdk/device/PushNotificationSessionCheck.h"

#include "engine/scene/Scenes.h"

namespace pelvaro {

using namespace engine;

void PushNotificationSessionCheck::OnCreate() {
  constexpr double kLoadDelay = 0.5;
  After(kLoadDelay, [] {
    Scenes::Load("singletonScene");
    Log::Info("Loading ad Testing, please change in PushNotificationSessionCheck");
  });
}

}  // namespace pelvaro
