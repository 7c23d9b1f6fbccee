/*
 * Produces repeatable random values, all drawn from the one 64-bit state that `Next` advances.
 */
#include "engine/scene/Random.h"

#include "engine/scene/Slot.h"

namespace engine {

// SplitMix64.
std::uint64_t Dice::Next() {
  std::uint64_t mixed = _state += 0x9E3779B97F4A7C15ULL;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
  return mixed ^ (mixed >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and rounding
// never gives 1.
float Dice::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int Dice::Range(int min, int end) {
  if (end <= min) return min;
  // Widening first keeps the difference from overflowing, even across the full range of `int`.
  const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec3 Dice::InUnitSphere() {
  // Points of the cube outside the sphere are thrown away, which keeps the rest evenly spread.
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Dice& Random() { return Slot<Dice>(); }

}  // namespace engine
