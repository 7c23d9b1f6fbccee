#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Rigidbody;
}

namespace pelvaro {

class GlobalGameManager;

/// The ball: it rolls out, keeps off the boards, spins when it is hit, and reports goals and near ones.
class BallManager : public engine::Component {
 public:
  /// Stops it, out of sight, on a spot of the table.
  void HideAt(engine::Vec3 spot);
  void Show() { look->SetActive(true); }

  engine::Ref<GlobalGameManager> gameController;
  engine::Ref<engine::Object> playerGate;
  engine::Ref<engine::Object> opponentGate;
  /// What is seen of the ball.
  engine::Ref<engine::Object> look;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void CheckShootToGate();
  void Touch(const engine::Object& other);
  void Enter(const engine::Object& trigger);
  engine::Routine Spin();

  engine::Ref<engine::Rigidbody> _body;
  engine::JobHandle _spin;
  bool _canCheck = true;
};

}  // namespace pelvaro
