/*
 * Derives all that the passes need of a camera from a single view matrix and its inverse, so that
 * the values agree.
 */
#include "engine/render/passes/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

CameraView::CameraView(const Camera& camera, float aspect) {
  const Mat4 view = camera.ViewMatrix();
  const Mat4 placement = glm::inverse(view);
  const float half = std::tan(glm::radians(camera.fieldOfView) / 2);
  viewProjection = camera.ProjectionMatrix(aspect, camera.farPlane) * view;
  shadowedViewProjection =
      camera.ProjectionMatrix(aspect, std::min(camera.farPlane, camera.nearPlane + camera.shadowDistance)) *
      view;
  // With a field of view of 90 degrees and an aspect of 2, (1, 0, 1) becomes twice the first axis
  // plus the third. The result is not of unit length.
  screenToDirection = {placement[0] * half * aspect, placement[1] * half, placement[2]};
  position = placement[3];
  rotation = glm::quat_cast(placement);
}

}  // namespace engine
