#pragma once

#include <vector>

#include "game/world/PathScript.h"

namespace pelvaro {

/// The ways between the pit and one part of the city. Spell it `pelvaro::Paths` where `engine` is in use.
class Paths {
 public:
  engine::Ref<PathScript> GetRoadPath() const { return path.at(0); }
  /// Each in turn, beginning with the first.
  engine::Ref<PathScript> GetBuildingPath() {
    if (++_index >= static_cast<int>(path.size())) _index = 0;
    return path.at(_index);
  }

  std::vector<engine::Ref<PathScript>> path;

 private:
  int _index = -1;
};

}  // namespace pelvaro
