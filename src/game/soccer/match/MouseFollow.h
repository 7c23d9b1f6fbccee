#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {
class Camera;
}

namespace pelvaro {

/// Keeps its object on the table under the pointer, however the camera is turned or tilted.
class MouseFollow : public engine::Component {
 public:
  /// The point of the table under a pixel.
  engine::Vec3 TablePoint(engine::Vec2 screen) const;

  engine::Ref<engine::Camera> cam;
  float zOffset = -0.5f;

 protected:
  void OnFrame() override;
};

}  // namespace pelvaro
