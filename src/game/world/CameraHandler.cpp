/*
 * Each frame reads the pointers and the wheel. Two pointers zoom by the change in their distance,
 * a single held one pans, and both results are clamped to the bounds.
 */
#include "game/world/CameraHandler.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kStartingFieldOfView = 60;

}  // namespace

void CameraHandler::OnCreate() {
  _cam = Owner().Get<Camera>();
  _cam->fieldOfView = kStartingFieldOfView;
}

void CameraHandler::OnFrame() {
  const auto& pointers = Input::Current().Pointers();
  if (pointers.size() == 2) {
    const float pinch = glm::distance(pointers[0].position, pointers[1].position);
    // The first frame of a pinch has nothing to compare with and only stores its distance. After
    // that, fingers moving from 100 to 150 pixels apart at a speed of 0.1 narrow the view by 5
    // degrees.
    if (_lastPinch) Zoom((pinch - *_lastPinch) * ZoomSpeedTouch);
    _lastPinch = pinch;
  } else {
    // Forgetting the distance keeps the next pinch from jumping by the gap between the two
    // gestures.
    _lastPinch.reset();
  }
  if (pointers.size() == 1 && pointers[0].phase == Pointer::Phase::Held) Pan(pointers[0].delta);
  Zoom(Input::Current().Wheel() * ZoomSpeedMouse);
}

void CameraHandler::Pan(Vec2 pixels) {
  // Pixels count downwards, so a drag down the screen moves the camera forward.
  const Vec2 way = pixels / Screen::Current().size * PanSpeed * Time::Delta();
  Vec3 position = Owner().Position();
  // The sign is reversed so that the ground follows the finger: a drag to the right moves the
  // camera left.
  position.x = glm::clamp(position.x - way.x, BoundsX[0], BoundsX[1]);
  position.z = glm::clamp(position.z + way.y, BoundsZ[0], BoundsZ[1]);
  Owner().SetPosition(position);
}

void CameraHandler::Zoom(float degrees) {
  _cam->fieldOfView = glm::clamp(_cam->fieldOfView - degrees, ZoomBounds[0], ZoomBounds[1]);
}

}  // namespace pelvaro
