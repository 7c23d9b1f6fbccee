#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace pelvaro {

/// Waypoints in the world, which machines follow in order. One object may hold many paths.
class PathScript : public engine::Component {
 public:
  explicit PathScript(std::vector<engine::Vec3> waypoints = {}) : path(std::move(waypoints)) {}

  int Count() const { return static_cast<int>(path.size()); }
  engine::Vec3 At(int index) const { return path.at(index); }
  float Length() const;
  /// The point that far back from the last waypoint along the path, or the first waypoint.
  engine::Vec3 BeforeEnd(float distance) const;
  /// How far it is from `point`, by way of waypoint `index`, to the last waypoint.
  float LeftFrom(engine::Vec3 point, int index) const;
  /// The index of the waypoint nearest to `point`, the first of those as near.
  int NearestTo(engine::Vec3 point) const;

  std::vector<engine::Vec3> path;
};

}  // namespace pelvaro
