#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "game/world/layers/LayerNumbers.h"

namespace pelvaro {

class SuperBulldozer;

/// Sends a super bulldozer into every lane, in one of four patterns that take turns.
class SuperBoostManager : public engine::Component {
 public:
  /// Does nothing while the boost is switched off by its tunable.
  void ActivateSuperBoost();
  /// Slows the bricks to the pace they have once the tutorial is over.
  void SetValuesAfterBooster();

  /// One for each lane.
  std::vector<engine::Ref<SuperBulldozer>> superBulldozers;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  engine::Routine Spawn();

  int _randomPattern = 0;
};

}  // namespace pelvaro
