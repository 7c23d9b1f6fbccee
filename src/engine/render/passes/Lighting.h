#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class Camera;

/// The lights that count for one camera in one frame.
struct Lighting {
  explicit Lighting(const Camera& camera);

  Vec3 toSun{0, 1, 0};
  Vec3 sun{0};
  Vec3 sky{0};
  Vec3 ground{0};
  bool shadows = true;
  /// The centre and range of each lamp, and its light.
  std::vector<Vec4> lampSpheres;
  std::vector<Vec4> lampLights;

  bool operator==(const Lighting&) const = default;
};

}  // namespace engine
