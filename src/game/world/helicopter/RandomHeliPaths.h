#pragma once

#include <vector>
#include "game/world/PathScript.h"

namespace pelvaro {

/// One route of the helicopter. The arrival and the round both end on the pad.
struct HeliManagerPaths {
  engine::Ref<PathScript> pathPositions;
  engine::Ref<PathScript> comingPositions;
  engine::Ref<PathScript> goingPositions;
  engine::Quat standRotation = engine::kNoRotation;
};

class RandomHeliPaths : public engine::Component {
 public:
  std::vector<HeliManagerPaths> path;
};

}  // namespace pelvaro
