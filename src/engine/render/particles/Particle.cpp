/*
 * Works out one particle from its style, scatter and age alone, and adds it to the draw list as a
 * billboard or a mesh. Nothing is kept between calls, so a particle holds its speed, size and
 * colour from frame to frame only because the same draws come in the same order: lifetime, launch,
 * swirl, size, colour, spin. A draw added among them changes what the later ones get.
 */
#include "engine/render/particles/Particle.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kLeastDrag = 1e-3f;

struct Motion {
  Vec3 position{0};
  Vec3 velocity{0};
};

float Pick(Varying value, Scatter& chance) { return chance.Between(value.low, value.high); }

float Mixed(float from, float to, float share) { return Lerp(from, to, share); }

Color Mixed(Color from, Color to, float share) { return from.MixedWith(to, share); }

template <class T>
T OverLife(const std::vector<T>& steps, float life, T whenEmpty) {
  if (steps.empty()) return whenEmpty;
  // Three steps at a life of 0.75 give 1.5, halfway between the second and the third.
  const float at = life * static_cast<float>(steps.size() - 1);
  const auto step = static_cast<std::size_t>(at);
  return Mixed(steps[step], steps[std::min(step + 1, steps.size() - 1)], at - static_cast<float>(step));
}

Vec3 InCone(Vec3 axis, float degrees, Scatter& chance) {
  // Drawing the cosine and not the angle spreads directions evenly over the cap, instead of
  // crowding them around the axis.
  const float along = chance.Between(std::cos(glm::radians(degrees)), 1);
  const float across = std::sqrt(std::max(0.f, 1 - along * along));
  const float angle = chance.Between(0, 2 * kPi);
  const Vec3 z = Direction(axis);
  // Near the vertical the cross product with an upright axis shrinks to nothing, so another axis
  // takes over.
  const Vec3 x = Direction(glm::cross(z, std::abs(z.y) < 0.9f ? kUp : kRight));
  return z * along + (x * std::cos(angle) + glm::cross(z, x) * std::sin(angle)) * across;
}

/// In the emitter's space.
Motion Launch(const ParticleStyle& style, Scatter& chance) {
  const float angle = chance.Between(0, 2 * kPi);
  const Vec3 outward(std::cos(angle), 0, std::sin(angle));
  Motion motion;
  motion.position = chance.InCube() * style.box * 0.5f;
  // Area grows with the square of the radius, so the root keeps the middle from crowding: a share
  // of 0.25 lands at half the radius.
  motion.position += outward * style.radius * std::sqrt(chance.Next());
  motion.velocity = InCone(style.direction, style.spread, chance);
  motion.velocity *= Pick(style.speed, chance);
  motion.velocity += outward * Pick(style.outwardSpeed, chance);
  return motion;
}

/// In the world: the exact path under gravity, and drag in proportion to speed.
Motion Fly(const ParticleStyle& style, Scatter& chance, float age, const Mat4& place) {
  const Motion launch = Launch(style, chance);
  // With next to no drag the divisions below would lose precision or become 0 / 0.
  const bool slows = style.drag > kLeastDrag;
  const float speedLeft = slows ? std::exp(-style.drag * age) : 1;
  // The integral of `speedLeft`, as `fallen` is of this. With a drag of 2, 0.5 s leave 0.37 of the
  // speed, 0.32 coasted and 0.09 fallen; without drag 1, 0.5 and 0.125.
  const float coasted = slows ? (1 - speedLeft) / style.drag : age;
  const float fallen = slows ? (age - coasted) / style.drag : age * age / 2;
  const Quat swirl = glm::angleAxis(glm::radians(Pick(style.swirl, chance) * age), kUp);
  const Vec3 position(place * Vec4(swirl * (launch.position + launch.velocity * coasted), 1));
  const Vec3 velocity(place * Vec4(swirl * launch.velocity * speedLeft, 0));
  return {position + style.gravity * fallen, velocity + style.gravity * coasted};
}

float SpunDegrees(const ParticleStyle& style, Scatter& chance, float age) {
  const float spin = Pick(style.spin, chance);
  const float start = chance.Between(-180, 180);
  // The sign of the start also picks the way round: from -30, a spin of 90 reaches -75 after 0.5
  // s.
  return spin == 0 ? 0 : start + std::copysign(spin, start) * age;
}

}  // namespace

void SubmitParticle(const ParticleStyle& style, Scatter chance, float age, const Mat4& place,
                    DrawList& list) {
  const float lifetime = Pick(style.lifetime, chance);
  // A lifetime of 0 ends here too, so the next line never divides by it.
  if (age < 0 || age >= lifetime) return;
  const float life = age / lifetime;

  const Motion motion = Fly(style, chance, age, place);
  const float size =
      Pick(style.size, chance) * OverLife(style.sizeOverLife, life, 1.f) * glm::length(place[0]);
  const int colorIndex = chance.Below(static_cast<int>(style.colors.size()));
  const Color color = (style.colors.empty() ? kWhite : style.colors[colorIndex]) *
                      OverLife(style.colorOverLife, life, kWhite);
  const float degrees = SpunDegrees(style, chance, age);
  if (!style.mesh) {
    list.AddBillboard(style.billboard, style.material, motion.position, size, degrees, color);
    return;
  }
  const Quat rotation = style.alignToMotion ? Facing(motion.velocity)
                                            : glm::angleAxis(glm::radians(degrees), InCone(kUp, 180, chance));
  list.AddParticle(style.mesh, style.material, Compose(motion.position, rotation, Vec3(size)), color);
}

}  // namespace engine
