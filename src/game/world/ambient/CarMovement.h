#pragma once

#include "game/world/PathFollower.h"

namespace pelvaro {

enum class CarMoveMement { Idle, comingPath, None };

/// Takes a vehicle or a walker round and round its waypoints.
class CarMovement : public engine::Component {
 public:
  CarMoveMement carState = CarMoveMement::comingPath;
  engine::Ref<PathScript> characterComingPath;
  float currentSpeed = 1;
  PathFollower follower{*this, PathFollower::kGroundTurnSeconds, PathFollower::Turning::Level};

 private:
  void OnFrame() override;
};

}  // namespace pelvaro
