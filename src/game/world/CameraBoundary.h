#pragma once

#include "engine/scene/Math.h"

namespace pelvaro {

/// Two opposite corners, as (x, z), of the ground that the camera may look at.
struct CameraBoundary {
  engine::Vec2 rightTopValue{0};
  engine::Vec2 leftBottomValue{0};
};

}  // namespace pelvaro
