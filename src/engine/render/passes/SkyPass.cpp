/*
 * Draws the sky's gradient with one draw call, and skips it where it could not show.
 */
#include "engine/render/passes/SkyPass.h"

#include <GLES3/gl3.h>

#include <cmath>

namespace engine {

void SkyPass::Draw(const Sky& sky, const CameraView& view) const {
  const glm::mat3& toDirection = view.screenToDirection;
  // The largest y of any direction across the screen, whose coordinates run from -1 to 1; at 0 or
  // below, no pixel looks above the horizon.
  const float highest = toDirection[2].y + std::abs(toDirection[0].y) + std::abs(toDirection[1].y);
  if (highest <= 0 || sky.zenith == sky.horizon) return;

  _program.Use();
  _program.Set("uToDirection", Mat4(toDirection));
  _program.Set("uZenith", sky.zenith);
  _program.Set("uHorizon", sky.horizon);
  _noVertices.Bind();
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
