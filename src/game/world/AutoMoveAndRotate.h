#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Spins a wheel or a rotor, whenever its machine calls `CustomUpdate`.
class AutoMoveAndRotate : public engine::Component {
 public:
  enum class Space { Self, World };

  void CustomUpdate();

  engine::Vec3 rotateDegreesPerSecond{0};
  Space space = Space::Self;
  bool isEffectedByBooster = false;
};

}  // namespace pelvaro
