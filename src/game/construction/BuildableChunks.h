#pragma once

#include "engine/scene/Object.h"
#include "game/construction/Stone.h"

namespace pelvaro {

/// A pooled brick that flies straight to its stone and makes it appear. A model on the same object takes the
/// stone's colour.
class BuildableChunks : public engine::Component {
 public:
  /// A brick that is taken again in flight leaves its old stone showing, so no wall keeps a hole.
  void StartMoving(const Stone& targetObject, engine::Vec3 startPosition, bool isSuperBooster);
  /// One step of the flight, if it is flying.
  void CustomUpdate() {
    if (_moveToTarget) MoveToTarget();
  }

  Stone target;

 private:
  void MoveToTarget();

  bool _moveToTarget = false;
  float _speed = 0;
  engine::Vec3 _targetPosition{0};
};

}  // namespace pelvaro
