/*
 * Lays cuts on the painter for the share that shows, then lets the subclass paint its full box
 * within them and clears them.
 */
#include "engine/ui/graphics/Graphic.h"

#include <cmath>

#include "engine/render/flat/Painter.h"

namespace engine {

void Graphic::Draw(Painter& painter, Vec2 size) const {
  const auto paintWithin = [&](std::vector<Painter::Cut> cuts) {
    painter.cuts = std::move(cuts);
    Paint(painter, size);
    painter.cuts.clear();
  };
  if (_fill <= 0) return;
  if (_fill >= 1) return paintWithin({});

  if (fillFrom == FillFrom::Clockwise) {
    const float angle = 2 * kPi * _fill;
    const Painter::Cut hand{{std::cos(angle), -std::sin(angle)}}, rightHalf{{-1, 0}}, leftHalf{{1, 0}};
    // Past a half the right side is painted whole and the hand bounds the left: at 0.75 it keeps
    // the lower left quarter.
    if (_fill > 0.5f) paintWithin({rightHalf});
    return paintWithin({_fill > 0.5f ? leftHalf : rightHalf, hand});
  }
  const Vec2 growth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  const Vec2 direction = growth[static_cast<int>(fillFrom)];
  paintWithin({{direction, std::abs(glm::dot(direction, size)) * (_fill - 0.5f)}});
}

}  // namespace engine
