#pragma once

#include <cstdint>
#include <iterator>

#include "engine/scene/Math.h"

namespace engine {

/// A sequence of random numbers that is the same for the same seed on every machine.
/// Art makes its own for variety that must not disturb the game's luck.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 0) : _state(seed) {}

  /// From 0 up to but not including 1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From `min` up to but not including `end`; `min` when that leaves nothing.
  int Range(int min, int end);
  Vec3 InUnitSphere();

  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

/// The game's one source of chance, seeded at launch.
Dice& Random();

}  // namespace engine
