#pragma once

#include <array>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

/// The corners of a flat figure in order, either way round. It may be concave but must not cross itself.
using Figure = std::vector<Vec2>;

/// Points on a circle, both ends included. Degrees run from the first axis towards the second.
Figure Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);
/// A rectangle around the origin with round corners.
Figure RoundedRectangle(Vec2 size, float radius, int cornerSteps = 3);

/// Positive when the figure runs from the first axis towards the second.
float SignedArea(const Figure& figure);
/// Triangles that fill the figure, as its indices. Each runs the way that has a positive area.
std::vector<std::array<int, 3>> Triangulate(const Figure& figure);

}  // namespace engine
