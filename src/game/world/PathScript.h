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

  std::vector<engine::Vec3> path;
};

}  // namespace pelvaro
