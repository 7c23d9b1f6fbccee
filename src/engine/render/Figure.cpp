/*
 * Makes outlines of flat figures and cuts them into triangles. The sign of Turn carries the sense
 * of direction throughout: SignedArea sums it over a fan, and Triangulate uses that to bring the
 * corners into positive order before it clips ears one by one.
 */
#include "engine/render/Figure.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Whether cutting off this corner leaves the rest of the figure whole.
bool IsEar(const Figure& figure, const std::vector<int>& left, std::array<int, 3> corner) {
  const Vec2 a = figure[corner[0]];
  const Vec2 b = figure[corner[1]];
  const Vec2 c = figure[corner[2]];
  if (Turn(a, b, c) < 0) return false;
  // A nearly straight corner passes, so that Triangulate can remove it.
  if (Turn(a, b, c) < kTiny) return true;
  return std::ranges::none_of(left, [&](int index) {
    const Vec2& p = figure[index];
    // Compared by position, not index, so that a repeated point does not block its own corner.
    if (p == a || p == b || p == c) return false;
    return Turn(a, b, p) > -kTiny && Turn(b, c, p) > -kTiny && Turn(c, a, p) > -kTiny;
  });
}

}  // namespace

Figure Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
  Figure points;
  for (int step = 0; step <= steps; ++step) {
    // Gives steps + 1 points. With steps = 0 this would divide zero by zero.
    const float angle = glm::radians(std::lerp(fromDegrees, toDegrees, float(step) / float(steps)));
    points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

Figure RoundedRectangle(Vec2 size, float radius, int cornerSteps) {
  // A 4 by 2 rectangle with radius 3 gets radius 1, so the arcs never overlap.
  radius = std::min({radius, size.x / 2, size.y / 2});
  const Vec2 inner = size * 0.5f - radius;
  Figure points;
  float degrees = 0;
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Figure arc = Arc(inner * corner, radius, degrees, degrees + 90, cornerSteps);
    points.insert(points.end(), arc.begin(), arc.end());
    degrees += 90;
  }
  return points;
}

float SignedArea(const Figure& figure) {
  float twice = 0;
  // Where the figure is concave, negative triangles cancel what the fan covers too much.
  for (std::size_t i = 2; i < figure.size(); ++i) twice += Turn(figure[0], figure[i - 1], figure[i]);
  return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(const Figure& figure) {
  std::vector<int> left(figure.size());
  std::iota(left.begin(), left.end(), 0);
  if (SignedArea(figure) < 0) std::ranges::reverse(left);

  std::vector<std::array<int, 3>> triangles;
  // Counts failures in a row: a full round without an ear ends the loop, even with corners left
  // over.
  for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
    const std::size_t count = left.size();
    at %= count;
    const std::array<int, 3> corner{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    if (!IsEar(figure, left, corner)) {
      ++at;
      ++misses;
      continue;
    }
    if (Turn(figure[corner[0]], figure[corner[1]], figure[corner[2]]) > 0) triangles.push_back(corner);
    // The next corner moves into this place, so `at` stays.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    misses = 0;
  }
  return triangles;
}

}  // namespace engine
