#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

/// The units of a side, goalkeeper first.
using Team = std::vector<engine::Ref<engine::Object>>;

/// Lines teams up. Units on their way touch nothing.
class TeamController : public engine::Component {
 public:
  /// Slides into a formation in 1 / `speed` seconds; `direction` -1 mirrors it.
  void ChangeFormation(const Team& team, int formation, int direction, float speed);
  /// Walks the team's first unit to a penalty spot.
  void GoToPosition(const Team& team, engine::Vec3 destination, float speed);

 private:
  struct Way {
    engine::Ref<engine::Object> unit;
    engine::Vec3 from{0};
    engine::Vec3 to{0};
  };

  static engine::Routine Slide(std::vector<Way> ways, float speed);
};

}  // namespace pelvaro
