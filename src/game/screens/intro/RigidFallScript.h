#pragma once

#include <utility>

#include "engine/scene/Event.h"
#include "game/screens/intro/isKinematic.h"

namespace pelvaro {

/// Holds bodies still until it is told to let them fall.
class RigidFallScript : public isKinematic {
 public:
  void MakeItRain() {
    SetKinematic(false);
    released.Raise();
  }

  /// Lets them fall in the next physics step.
  bool fallRigidBodies = false;
  engine::Event<> released;

 private:
  void OnPhysicsStep() override {
    if (std::exchange(fallRigidBodies, false)) MakeItRain();
  }
};

}  // namespace pelvaro
