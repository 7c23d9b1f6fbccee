#pragma once

#include <array>
#include <vector>

#include "game/world/AutoMoveAndRotate.h"
#include "game/world/machines/Delivery.h"
#include "game/world/machines/Digger.h"

namespace pelvaro {

/// Pops into the pit, digs one layer, sends its bricks straight to construction, and vanishes.
class SuperBulldozer : public Digger {
 public:
  /// Makes it idle. Call it once, before the first spawn.
  void Prepare();
  /// Pops up at a reserved layer. One that is still at work leaves its old layer dug and starts over.
  void OnPool(int layerIndex);
  /// Drops from the sky onto the next layer, and digs at half that speed.
  void OnPool();
  /// One step of the machine tick.
  void CustomUpdate();
  bool IsReadyToOff() const { return isDigDone && _isUnloadingDone; }
  void SetValuesAfterTutorial();

  std::vector<engine::Ref<AutoMoveAndRotate>> wheels;
  engine::Ref<engine::Object> body;
  /// For a drop, and for a pop.
  std::array<engine::Ref<engine::Object>, 2> boostEffect;
  std::vector<engine::Ref<engine::ParticleEmitter>> activeParticleSystems;
  engine::Ref<engine::ParticleEmitter> dropParticle;
  engine::Ref<engine::Object> spawnPoint;
  float bulldozerSpeed = 0;
  bool isDigDone = true;
  int totalLoadedObjects = 0;

 private:
  void Interrupt();
  void Appear(engine::Vec3 offset);
  engine::Routine PopIn();
  engine::Routine DropIn();
  engine::Routine Work();
  void DriveForward();
  void Reverse();
  engine::Routine SwitchOff();
  void PlayDropParticle() const;
  void TurnWheels(float direction) const;

  BulldozerMovementState _bulldozerMovementState = BulldozerMovementState::Idle;
  Delivery _delivery;
  float _speed = 0;
  bool _isUnloadingDone = true;
  /// Between two bricks.
  double _delay = 0.025;
};

}  // namespace pelvaro
