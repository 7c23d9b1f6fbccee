#pragma once

#include "game/soccer/match/TeamController.h"

namespace pelvaro {

/// Lines up the sides that people play.
class PlayerAI : public TeamController {
 public:
  /// Sends them to their stored formations, or to their penalty spots.
  void LineUp(float formationSpeed);

  Team playerTeam;
  Team player2Team;

 protected:
  void OnStart() override { LineUp(1); }
};

}  // namespace pelvaro
