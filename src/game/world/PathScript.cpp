/*
 * Measures along the waypoints by adding up straight legs, from either end or from a point on the
 * way.
 */
#include "game/world/PathScript.h"

#include <algorithm>

namespace pelvaro {

using namespace engine;

float PathScript::Length() const {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

Vec3 PathScript::BeforeEnd(float distance) const {
  for (std::size_t i = path.size() - 1; i > 0; --i) {
    const float leg = glm::distance(path[i - 1], path[i]);
    // With legs of 10 and then 4, a distance of 6 uses up the last leg and leaves 2, which gives
    // the point 2/10 of the way back along the first. The check on `leg` avoids dividing by zero
    // where two waypoints coincide.
    if (distance <= leg) return leg > 0 ? path[i] + (path[i - 1] - path[i]) * (distance / leg) : path[i];
    distance -= leg;
  }
  return path.at(0);
}

float PathScript::LeftFrom(Vec3 point, int index) const {
  float left = glm::distance(point, path.at(index));
  for (std::size_t i = index + 1; i < path.size(); ++i) left += glm::distance(path[i - 1], path[i]);
  return left;
}

int PathScript::NearestTo(Vec3 point) const {
  const auto byDistance = [&](Vec3 waypoint) { return glm::distance(waypoint, point); };
  // An empty path gives 0, so the result is not proof that a waypoint exists.
  return static_cast<int>(std::ranges::min_element(path, {}, byDistance) - path.begin());
}

}  // namespace pelvaro
