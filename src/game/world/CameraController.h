#pragma once

#include <optional>
#include <vector>

#include "engine/input/TouchCamera.h"
#include "game/world/CameraBoundary.h"

namespace pelvaro {

/// The game's handle on the touch camera: how far it may go, and whether the player may move it.
class CameraController : public engine::Component {
 public:
  // Both zoom out as far as the new limits allow.
  void SetCameraRightBoundary(int index, int topValueIndex);
  /// Does nothing for the pair that is in force, unless one of its indices is 0.
  void SetCameraLeftBoundary(int index, int bottomValueIndex);
  /// Whatever the limits, the player can look at this point of the ground until another takes its place.
  void KeepInReach(engine::Vec2 point);
  void ShiftView(engine::Vec3 way);
  CameraBoundary Boundary() const { return {mobileTouchCamera->boundaryMax, mobileTouchCamera->boundaryMin}; }

  void EnableCameraControls() { mobileTouchCamera->SetEnabled(true); }
  void DisableCameraTouchControls() { mobileTouchCamera->SetEnabled(false); }

  std::vector<float> cameraTopValue;
  std::vector<float> cameraBottomValue;
  std::vector<float> cameraRightBoundaries;
  std::vector<float> cameraLeftBoundaries;
  engine::Ref<engine::TouchCamera> mobileTouchCamera;

 private:
  void ApplyMinimum();

  int _currentLeftIndex = 0;
  int _currentBottomIndex = 0;
  std::optional<engine::Vec2> _inReach;
};

}  // namespace pelvaro
