#pragma once

#include "engine/ui/graphics/Label.h"

namespace pelvaro {

class GlobalGameManager;

/// Shows the names, the score, the clock and what is left of each side's turn.
class Scoreboard : public engine::Component {
 public:
  engine::Ref<GlobalGameManager> gameController;
  engine::Ref<engine::Label> timeText;
  engine::Ref<engine::Label> playerGoalsText;
  engine::Ref<engine::Label> opponentGoalsText;
  engine::Ref<engine::Label> playerOneName;
  engine::Ref<engine::Label> playerTwoName;
  /// A shoot-out has none.
  engine::Ref<engine::Graphic> p1TimeBar;
  engine::Ref<engine::Graphic> p2TimeBar;

 protected:
  void OnStart() override;
  void OnLateFrame() override;
};

}  // namespace pelvaro
