#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Space is left-handed: x right, y up, z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle, from its least to its greatest corner.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  /// The least that holds both; an empty one adds nothing.
  Rect With(const Rect& other) const {
    if (IsEmpty()) return other;
    return other.IsEmpty() ? *this : Rect{glm::min(min, other.min), glm::max(max, other.max)};
  }
  /// Whether the two share more than an edge; an empty one meets none.
  bool Meets(const Rect& other) const {
    return !IsEmpty() && !other.IsEmpty() && min.x < other.max.x && other.min.x < max.x &&
           min.y < other.max.y && other.min.y < max.y;
  }
};

/// The rotation by these angles, applied about z, then x, then y.
Quat FromAngles(Vec3 degrees);
Vec3 ToAngles(Quat rotation);

/// The rotation that turns +z along `direction`; none for a zero direction.
Quat Facing(Vec3 direction, Vec3 up = kUp);

/// A straight step of at most `maxStep` that never overshoots.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float MoveTowards(float from, float to, float maxStep);

/// The vector at length 1, or zero when it is too short to have a direction.
Vec3 Direction(Vec3 vector);

Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3{1});

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

}  // namespace engine
