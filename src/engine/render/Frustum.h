#pragma once

#include <array>

#include "engine/render/Bounds.h"

namespace engine {

/// The part of the world that a view-projection matrix shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// Never false for a box that shows; may be true for one just outside a corner.
  bool Touches(const Bounds& box) const;

  /// The bounds, in another space, of what the frustum and a box have in common.
  Bounds Overlap(const Bounds& box, const Mat4& toSpace) const;

 private:
  Mat4 _viewProjection;
  /// Each is positive on the inside.
  std::array<Vec4, 6> _planes;
};

}  // namespace engine
