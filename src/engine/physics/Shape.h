#pragma once

#include <optional>

#include "engine/scene/Math.h"

namespace engine {

/// A convex solid centred on its own origin.
struct Shape {
  enum class Kind { Box, Sphere, Cylinder };

  static Shape Box(Vec3 size) { return {Kind::Box, size * 0.5f}; }
  static Shape Sphere(float radius) { return {Kind::Sphere, Vec3(radius)}; }
  /// Stands along y.
  static Shape Cylinder(float radius, float height) {
    return {Kind::Cylinder, {radius, height * 0.5f, radius}};
  }

  /// Round shapes stay round: they take the largest factor across their round axes.
  Shape Scaled(Vec3 scale) const;
  float SmallestHalfExtent() const;
  bool operator==(const Shape&) const = default;

  Kind kind = Kind::Box;
  Vec3 halfExtents{0.5f};
};

/// Where a ray meets a surface.
struct SurfaceHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// A shape at its place in the world.
struct PlacedShape {
  /// A ray that starts inside the shape does not hit it.
  std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;
  /// Whether this shape met `other` anywhere on the straight way `travel` that brought it here.
  bool Met(const PlacedShape& other, Vec3 travel = Vec3(0)) const;
  /// Half the size of the axis-aligned box around it.
  Vec3 Reach() const;
  bool operator==(const PlacedShape&) const = default;

  Shape shape;
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

/// Half the size of the axis-aligned box around a box that `basis` has turned and scaled.
inline Vec3 ReachOf(const glm::mat3& basis, Vec3 halfExtents) {
  return glm::abs(basis[0]) * halfExtents.x + glm::abs(basis[1]) * halfExtents.y +
         glm::abs(basis[2]) * halfExtents.z;
}

/// Whether the straight way from `from` to `to` touches the axis-aligned box that lies around the origin.
bool PassesThroughBox(Vec3 from, Vec3 to, Vec3 halfExtents);

}  // namespace engine
