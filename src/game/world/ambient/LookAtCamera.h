#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// Turns a sign, once, the way the main camera faces.
class LookAtCamera : public engine::Component {
  void OnStart() override {
    if (const auto* camera = engine::Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
  }
};

}  // namespace pelvaro
