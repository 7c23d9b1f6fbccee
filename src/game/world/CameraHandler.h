#pragma once

#include <optional>

#include "engine/render/Camera.h"

namespace pelvaro {

/// A plain alternative to the touch camera: one finger or the mouse pans its object, and a pinch or the wheel
/// changes the field of view of the camera on it.
class CameraHandler : public engine::Component {
 public:
  float PanSpeed = 20;
  float ZoomSpeedTouch = 0.1f;
  float ZoomSpeedMouse = 0.5f;
  // Each is a least and a greatest value.
  engine::Vec2 BoundsX{-10, 5};
  engine::Vec2 BoundsZ{-18, -4};
  engine::Vec2 ZoomBounds{10, 85};

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Pan(engine::Vec2 pixels);
  void Zoom(float degrees);

  engine::Ref<engine::Camera> _cam;
  std::optional<float> _lastPinch;
};

}  // namespace pelvaro
