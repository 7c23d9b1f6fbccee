#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace pelvaro {

/// The one motion of the soccer game: calls `apply` once a frame with a share that eases from 0 to 1 in
/// 1 / `speed` seconds, and ends in the frame after it has reached 1.
engine::Routine Glide(float speed, std::function<void(float share)> apply);

}  // namespace pelvaro
