#pragma once

#include "game/world/PathScript.h"

namespace pelvaro {

/// The places on the last stretch of a lane where a machine is paid. The end of the lane is not one of them:
/// the finished dig pays there.
class EarningPoints {
 public:
  /// Spreads `count` points evenly, the first at the second-last waypoint.
  void Place(const PathScript& path, int count);
  /// For a machine on the last stretch: takes the next point if the machine has reached or passed it.
  bool TakeNext(engine::Vec3 position);

 private:
  engine::Vec3 _first{0};
  engine::Vec3 _direction{0};
  float _spacing = 0;
  int _count = 0;
  int _earningIndex = 0;
};

}  // namespace pelvaro
