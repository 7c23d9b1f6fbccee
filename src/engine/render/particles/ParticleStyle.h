#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// One value, or the two between which each particle draws its own.
struct Varying {
  constexpr Varying(float value) : low(value), high(value) {}
  constexpr Varying(float low, float high) : low(low), high(high) {}

  float low;
  float high;
};

/// What an emitter throws out:
///
///     {.burst = 12, .lifetime = {0.4f, 0.7f}, .speed = {3, 6}, .gravity = {0, -20, 0}, .mesh = crumb}
///
/// Places and directions are those of the emitter's object, except gravity, which is the world's.
struct ParticleStyle {
  /// Particles a second.
  float rate = 0;
  /// Particles at once, at every `Play`.
  int burst = 0;
  /// How long the rate runs; 0 is until `Stop`.
  float duration = 0;
  Varying lifetime = 1;

  /// Particles start anywhere in a box of this size, plus anywhere on a level disc of this radius.
  Vec3 box{0};
  float radius = 0;
  Vec3 direction{0, 1, 0};
  /// The most degrees by which they stray from `direction`: 180 is every way.
  float spread = 25;
  Varying speed = 1;
  /// A level speed away from the middle, as of dust around a landing.
  Varying outwardSpeed = 0;
  Vec3 gravity{0};
  /// The share of its speed that the air takes from a particle each second.
  float drag = 0;
  /// Degrees a second around the emitter's upright axis.
  Varying swirl = 0;

  /// The width of a billboard, or the scale of a mesh.
  Varying size = 1;
  /// Multiplies the size, from birth to death in even steps.
  std::vector<float> sizeOverLife = {1};
  /// Each particle takes one.
  std::vector<Color> colors = {kWhite};
  /// Multiplies the colour, from birth to death in even steps. A mesh fades only if its material blends.
  std::vector<Color> colorOverLife = {kWhite};
  /// Degrees a second, either way. A particle that spins also starts at any angle.
  Varying spin = 0;

  /// Without a mesh a particle is an unlit billboard.
  MeshPtr mesh = nullptr;
  MaterialPtr material = nullptr;
  Billboard billboard = Billboard::Soft;
  /// Turns a mesh's z axis the way it flies, as for rain.
  bool alignToMotion = false;

  /// Whether particles move with the emitter after their birth.
  bool followEmitter = false;
  /// Starts as if the rate had been running for a long time.
  bool prewarm = false;
};

}  // namespace engine
