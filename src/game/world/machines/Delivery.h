#pragma once

#include "game/world/PathScript.h"

namespace pelvaro {

/// One load of bricks for one part of the city: a machine's dealings with construction.
class Delivery {
 public:
  static bool IsAnyPartLeft();
  // For the part being built; empty when there is none.
  static engine::Ref<PathScript> NextWayThere();
  static engine::Ref<PathScript> NextWayBack();

  /// Asks construction which part this load is for.
  void Assign();
  /// The size of the load: `forBuilding`, unless it goes to a road.
  int Bricks(int forBuilding) const;
  /// Sends a brick from just above `spawnPoint`. False, and no brick is taken, when the part needs no more.
  bool SendBrick(engine::Vec3 spawnPoint, bool isSuperBooster) const;

  int targetIndex = 0;
};

}  // namespace pelvaro
