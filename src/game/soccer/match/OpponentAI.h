#pragma once

#include "game/soccer/match/TeamController.h"

namespace pelvaro {

class GlobalGameManager;

/// The computer: it lines its units up, and flicks one of them at the ball once in each of its turns.
class OpponentAI : public TeamController {
 public:
  /// Into that formation, or to its penalty spot.
  void LineUp(int formation, float formationSpeed);

  Team myTeam;
  engine::Ref<engine::Object> target;
  /// The middle of the goal it attacks.
  engine::Ref<engine::Object> playerBasketCenter;
  engine::Ref<GlobalGameManager> gameController;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Routine Shoot();
  engine::Object& ChooseShooter() const;
  engine::Vec3 AimOffset(const engine::Object& shooter) const;
  engine::Vec3 OpenPlayImpulse(const engine::Object& shooter) const;
  engine::Vec3 PenaltyImpulse(const engine::Object& shooter) const;
};

}  // namespace pelvaro
