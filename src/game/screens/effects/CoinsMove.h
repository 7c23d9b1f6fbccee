#pragma once

#include "engine/ui/layout/Box.h"

namespace pelvaro {

/// A coin on a screen. Each time it is shown it pops up where it first stood, flies to a counter and hides.
class CoinsMove : public engine::Component {
 public:
  void ChangeSpeed(float speed) { moveSpeed = speed; }
  void Move() { _isMove = true; }

  engine::Ref<engine::Box> destination;
  /// In units of the canvas a second.
  float moveSpeed = 1;

 private:
  void OnCreate() override { _startPosition = Owner().LocalPosition(); }
  void OnEnable() override;
  void OnFrame() override;

  engine::Vec3 _startPosition{0};
  bool _isMove = false;
};

}  // namespace pelvaro
