/*
 * Tests boxes against the six planes of a view-projection matrix and measures the part that a box
 * and the view share. A point is inside a plane when its dot product with the plane is not
 * negative. Overlap clips the edges of both bodies against each other's planes and gathers the
 * surviving ends in the target space.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace engine {
namespace {

using Planes = std::array<Vec4, 6>;
using Corners = std::array<Vec3, 8>;

Corners CornersOf(const Bounds& box) {
  Corners corners;
  // The bits of i pick max over min for x, y and z: corner 5 is max x, min y, max z.
  for (int i = 0; i < 8; ++i) corners[i] = glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4));
  return corners;
}

Planes PlanesOf(const Bounds& box) {
  return {Vec4(1, 0, 0, -box.min.x), Vec4(-1, 0, 0, box.max.x), Vec4(0, 1, 0, -box.min.y),
          Vec4(0, -1, 0, box.max.y), Vec4(0, 0, 1, -box.min.z), Vec4(0, 0, -1, box.max.z)};
}

void IncludeInside(Vec3 from, Vec3 to, const Planes& planes, const Mat4& toSpace, Bounds& bounds) {
  float enter = 0;
  float leave = 1;
  for (const Vec4& plane : planes) {
    const float start = glm::dot(plane, Vec4(from, 1));
    const float end = glm::dot(plane, Vec4(to, 1));
    if (start < 0 && end < 0) return;
    // The share of the way at which the edge crosses the plane: from -1 to 3 it is 0.25.
    if (start < 0) enter = std::max(enter, start / (start - end));
    if (end < 0) leave = std::min(leave, start / (start - end));
  }
  if (enter > leave) return;
  // Drops w without dividing, so `toSpace` must not hold a perspective.
  for (const float share : {enter, leave}) bounds.Include(Vec3(toSpace * Vec4(glm::mix(from, to, share), 1)));
}

void IncludeEdges(const Corners& corners, const Planes& planes, const Mat4& toSpace, Bounds& bounds) {
  for (int corner = 0; corner < 8; ++corner) {
    for (const int axis : {1, 2, 4}) {
      // Starts only where the axis bit is clear, so each of the 12 edges is taken once.
      if ((corner & axis) == 0)
        IncludeInside(corners[corner], corners[corner | axis], planes, toSpace, bounds);
    }
  }
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) : _viewProjection(viewProjection) {
  // glm stores columns, so transposing gives the rows. Inside means -w <= x <= w, hence the last
  // row plus or minus another.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec4 centre(box.Centre(), 1);
  const Vec3 half = box.Size() * 0.5f;
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    // Tests the corner farthest along the plane's normal; if even that is outside, so is the whole
    // box.
    return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

// Every corner of the common part lies on an edge of one of the two bodies.
Bounds Frustum::Overlap(const Bounds& box, const Mat4& toSpace) const {
  const glm::dmat4 toWorld = glm::inverse(glm::dmat4(_viewProjection));
  Corners corners = CornersOf({Vec3(-1), Vec3(1)});
  for (Vec3& corner : corners) {
    const glm::dvec4 world = toWorld * glm::dvec4(corner, 1);
    corner = Vec3(world / world.w);
  }
  Bounds overlap;
  // Both passes are needed: a box wholly inside the view has no view edge in it, and only the
  // second finds it.
  IncludeEdges(corners, PlanesOf(box), toSpace, overlap);
  IncludeEdges(CornersOf(box), _planes, toSpace, overlap);
  return overlap;
}

}  // namespace engine
