#pragma once

#include <vector>
#include "engine/scene/Object.h"

namespace pelvaro {

struct StromPaths {
  engine::Vec3 from{0};
  engine::Vec3 to{0};
};

/// Each time the dust storm is shown, takes it along one of the routes that are open and then hides it.
class StromActivator : public engine::Component {
 public:
  std::vector<StromPaths> waypoints;
  int randomPath = 0;

 private:
  void OnEnable() override;
  void OnDisable() override { _journey.Kill(); }

  engine::Tween _journey;
};

}  // namespace pelvaro
