#pragma once

#include "engine/scene/Math.h"

namespace engine {

class Camera;

/// A camera in one frame, as the passes need it.
struct CameraView {
  CameraView(const Camera& camera, float aspect);

  Mat4 viewProjection{1};
  /// The same, cut off where shadows end.
  Mat4 shadowedViewProjection{1};
  /// From (x, y, 1), with x and y from -1 to 1 across the screen, to where in the sky that point looks.
  glm::mat3 screenToDirection{1};
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

}  // namespace engine
