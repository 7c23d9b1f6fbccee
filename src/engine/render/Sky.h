#pragma once

#include "engine/scene/Color.h"

namespace engine {

/// What a camera shows behind the world, and the light that reaches the world from all around.
struct Sky {
  Color zenith = Rgb(0x4FA9F0);
  /// Also all that lies below the horizon.
  Color horizon = Rgb(0xD4F0FF);
  /// Falls on faces that look up, and on those that look down.
  Color lightFromAbove = Rgb(0xB8C3E6);
  Color lightFromBelow = Rgb(0xDAC8C0);

  static constexpr Sky Plain(Color color) { return {.zenith = color, .horizon = color}; }
  constexpr bool operator==(const Sky&) const = default;
};

}  // namespace engine
