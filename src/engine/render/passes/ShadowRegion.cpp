#include "engine/render/passes/ShadowRegion.h"

#include <cmath>

namespace engine {
namespace {

/// How large the box is made, and between which sizes it is kept, as multiples of what is needed.
const Vec3 kRoom{1.15f, 1.15f, 1.6f};
const Vec3 kLeastRoom{1.03f, 1.03f, 1.1f};
const Vec3 kMostRoom{1.4f, 1.4f, 4.f};
constexpr float kLeastSize = 0.01f;
/// The map's outermost texels stay empty.
constexpr float kBorderTexels = 3;

}  // namespace

bool ShadowRegion::Cover(const Bounds& needed, int texels) {
  const Vec3 need = glm::max(needed.Size(), kLeastSize);
  bool changed = false;
  for (int axis = 0; axis < 3; ++axis) {
    const bool suits =
        _size[axis] >= need[axis] * kLeastRoom[axis] && _size[axis] <= need[axis] * kMostRoom[axis];
    if (!suits) _size[axis] = need[axis] * kRoom[axis];

    const float texel = _size[axis] / static_cast<float>(texels);
    const float border = kBorderTexels * texel;
    if (suits && needed.min[axis] >= _box.min[axis] + border && needed.max[axis] <= _box.max[axis] - border) {
      continue;
    }
    _box.min[axis] = std::round((needed.Centre()[axis] - _size[axis] / 2) / texel) * texel;
    _box.max[axis] = _box.min[axis] + _size[axis];
    changed = true;
  }
  return changed;
}

}  // namespace engine
