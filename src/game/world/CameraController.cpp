/*
 * Looks up the touch camera's limits by index and writes them to it. Right and top values form the
 * maximum corner, while left and bottom ones form the minimum, which a point kept in reach can
 * push further out.
 */
#include "game/world/CameraController.h"

#include "engine/scene/Object.h"

namespace pelvaro {

using namespace engine;

void CameraController::SetCameraRightBoundary(int index, int topValueIndex) {
  mobileTouchCamera->boundaryMax = {cameraRightBoundaries.at(index), cameraTopValue.at(topValueIndex)};
  mobileTouchCamera->ZoomToMaximum();
}

void CameraController::SetCameraLeftBoundary(int index, int bottomValueIndex) {
  const bool inForce = index == _currentLeftIndex && bottomValueIndex == _currentBottomIndex;
  // Both indices start at 0 before any limit has been applied, so a call with a 0 has to go
  // through.
  if (inForce && index != 0 && bottomValueIndex != 0) return;
  _currentLeftIndex = index;
  _currentBottomIndex = bottomValueIndex;
  ApplyMinimum();
  mobileTouchCamera->ZoomToMaximum();
}

void CameraController::KeepInReach(Vec2 point) {
  _inReach = point;
  ApplyMinimum();
}

void CameraController::ShiftView(Vec3 way) {
  Object& rig = mobileTouchCamera->Owner();
  rig.SetPosition(rig.Position() + way);
}

void CameraController::ApplyMinimum() {
  const Vec2 limit{cameraLeftBoundaries.at(_currentLeftIndex), cameraBottomValue.at(_currentBottomIndex)};
  // The minimum is taken for each axis: a limit of (-10, -5) and a point at (-12, 0) give (-12,
  // -5).
  mobileTouchCamera->boundaryMin = glm::min(limit, _inReach.value_or(limit));
}

}  // namespace pelvaro
