#pragma once

#include <limits>

#include "engine/scene/Math.h"

namespace engine {

/// A box along the axes. It is empty until it includes a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Include(Vec3 point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The smallest such box around this one after it is moved.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 half = Size() * 0.5f;
    const Vec3 centre(matrix * Vec4(Centre(), 1));
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {centre - reach, centre + reach};
  }
};

}  // namespace engine
