#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

namespace engine {

/// Well-mixed numbers that follow from a seed alone. For looks: they never touch the game's random source.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed, std::uint32_t index = 0) : _state(Mix(Mix(seed) + index)) {}

  /// From 0 up to 1.
  float Next() {
    _state += 0x9E3779B9u;
    return static_cast<float>(Mix(_state) >> 8) / (1 << 24);
  }
  float Between(float low, float high) { return low + (high - low) * Next(); }
  /// From 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(Next() * static_cast<float>(count)); }
  /// A point in the cube from -1 to 1.
  Vec3 InCube() { return Vec3{Between(-1, 1), Between(-1, 1), Between(-1, 1)}; }

 private:
  static constexpr std::uint32_t Mix(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
  }

  std::uint32_t _state;
};

}  // namespace engine
