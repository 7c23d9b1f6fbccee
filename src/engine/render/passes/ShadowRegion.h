#pragma once

#include "engine/render/Bounds.h"

namespace engine {

/// The box that a shadow map covers, in the sun's space. It changes seldom, and moves by whole texels, so
/// that the edges of shadows stand still while the camera pans.
class ShadowRegion {
 public:
  /// Makes sure that the box holds `needed` and is not much wider. Answers whether it changed.
  bool Cover(const Bounds& needed, int texels);

  const Bounds& Box() const { return _box; }

 private:
  Bounds _box;
  Vec3 _size{0};
};

}  // namespace engine
