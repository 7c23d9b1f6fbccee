/*
 * Plays a one-time sequence on timers. OnCreate reads the stored flag: when it is on, the end
 * state is set at once and the component removes itself; otherwise OnEnable moves the camera and
 * hands over to ShowEffect after a delay. OnEnable turns camera touch off, and the callback at the
 * end of the shake gives control back, 7.5 seconds later.
 */
#include "game/construction/ShakeOnEnable.h"

#include "engine/render/Camera.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kFlightSeconds = 0.5f;
// Counted from OnEnable: the flight ends at 0.5, the shake starts at 1.5, the canal layer moves
// from 2.5 to 3.5, the water from 3 to 4, and the bridge rises from 7.5 to 8.
constexpr double kEffectDelay = 1.5;
constexpr float kShakeSeconds = 6;
constexpr float kShakeStrength = 5;
constexpr float kBridgeSeconds = 0.5f;
constexpr float kSinkDelay = 1;
constexpr float kFloodDelay = 1.5f;
constexpr float kLayerSeconds = 1;

CameraController& Controller() { return *LayerManager::Instance()->cameraController; }

void SetHeight(Object& object, float y) {
  object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z});
}

}  // namespace

void ShakeOnEnable::OnCreate() {
  if (!IsEffectShown.IsOn()) return;
  SetHeight(*canalLayer, 0);
  SetHeight(*waterLayer, kWaterHeight);
  bridge->SetLocalScale(1).SetActive(true);
  SetEnabled(false);
  Remove();
}

void ShakeOnEnable::OnEnable() {
  _mainCamera = Controller().Owner().FindAllBelow<Camera>().at(0)->Owner();
  // Active but with no height, so that the later ScaleY has something to raise.
  bridge->SetLocalScale({1, 0, 1}).SetActive(true);
  Controller().DisableCameraTouchControls();
  Controller().Tween().Position(cameraPosition, kFlightSeconds).Ease(Easing::Linear);
  After(kEffectDelay, [this] { ShowEffect(); });
}

void ShakeOnEnable::ShowEffect() {
  // Set before the tweens start, so a sequence cut short still counts as seen and the next
  // OnCreate goes straight to the end state.
  IsEffectShown.Set(1);
  _mainCamera->Tween().ShakePosition(Vec3{kShakeStrength}, kShakeSeconds);
  // Timed apart from the shake, which another move of the camera would take over.
  After(kShakeSeconds, [this] {
    bridge->Tween().ScaleY(1, kBridgeSeconds).Ease(Easing::Flash);
    Controller().EnableCameraControls();
  });
  After(kSinkDelay, [this] {
    effect->SetActive(true);
    canalLayer->Tween().LocalY(0, kLayerSeconds).Then([this] { effect->SetActive(false); });
  });
  waterLayer->Tween().LocalY(kWaterHeight, kLayerSeconds).Delay(kFloodDelay);
}

}  // namespace pelvaro
