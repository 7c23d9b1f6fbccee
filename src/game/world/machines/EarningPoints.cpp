/*
 * Measures how far a machine has driven along the last stretch of its lane, and hands out evenly
 * spaced points in order.
 */
#include "game/world/machines/EarningPoints.h"

#include "game/world/PathFollower.h"

namespace pelvaro {

using namespace engine;

void EarningPoints::Place(const PathScript& path, int count) {
  _count = count;
  _earningIndex = 0;
  if (count == 0) return;
  _first = path.At(path.Count() - 2);
  const Vec3 stretch = path.path.back() - _first;
  _direction = Direction(stretch);
  // A stretch of 12 with 4 points gives 3, so they lie at 0, 3, 6 and 9.
  _spacing = glm::length(stretch) / static_cast<float>(count);
}

bool EarningPoints::TakeNext(Vec3 position) {
  if (_earningIndex >= _count) return false;
  const float driven = glm::dot(position - _first, _direction);
  if (driven + PathFollower::kReach < _spacing * static_cast<float>(_earningIndex)) return false;
  ++_earningIndex;
  return true;
}

}  // namespace pelvaro
