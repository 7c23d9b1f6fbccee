#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

class MouseFollow;
class PenaltyController;

/// Keeps goal in a shoot-out: the second side's keeper shuttles across it, the first side's is dragged.
class GoalKeeperController : public engine::Component {
 public:
  engine::Ref<PenaltyController> penalties;
  engine::Ref<MouseFollow> pointer;
  float moveSpeed = 1.2f;
  float startDelay = 3;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  bool IsGoalkeeper() const;
  engine::Routine Shuttle();
  void FollowPointer();
  void StandAt(float y);

  bool _canMove = false;
  bool _isDragged = false;
};

}  // namespace pelvaro
