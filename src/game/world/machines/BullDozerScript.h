#pragma once

#include <vector>

#include "engine/render/Model.h"
#include "game/world/machines/Digger.h"

namespace pelvaro {

/// A hired bulldozer. It digs the layer it was given, backs out, and asks for the next; when that one is
/// worked from the other end of the pit, it drives round first.
class BullDozerScript : public Digger {
 public:
  /// One step of the machine tick.
  void CustomUpdate();
  /// Stops to tip its load, then goes on with what it was doing.
  void Unload();
  /// Takes the look of the second limited offer, or the normal one.
  void UpdateBulldozer(bool useNewBulldozer);
  /// Has it cross to the other end (true) or back to the first before its next dig.
  void UpdatePath(bool value);

  /// The way to work, or to the other end.
  engine::Ref<PathScript> commonPath;
  std::vector<engine::Ref<engine::Model>> bullPatchesCarry;
  BulldozerMovementState bulldozerMovementState = BulldozerMovementState::Idle;
  /// The heap of a full blade.
  engine::Ref<engine::Object> bulldozerPatch;
  engine::Ref<engine::Object> bulldozerHandle;
  engine::Ref<engine::Object> tapEffect;
  engine::Ref<engine::Object> boostEffect;
  std::vector<engine::Ref<engine::Object>> oldBulldozerParts;
  std::vector<engine::Ref<engine::Object>> newLimitedTimeBulldozerParts;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void StartDig();
  void DriveForward(float speed);
  void TakeNextLayer();
  void FollowCommonPath(float speed);
  void DropLoad();
  void Resume();
  void PoseArm();
  void ChangeColour();

  BulldozerMovementState _lastState = BulldozerMovementState::Idle;
  bool _goToOtherSide = false;
  bool _readyToGoSecondField = false;
};

}  // namespace pelvaro
