#pragma once

#include "engine/scene/Object.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {

/// Rings a unit of the computer during its turn.
class OpponentUnitController : public engine::Component {
 public:
  engine::Ref<engine::Object> selectionCircle;

 protected:
  void OnFrame() override {
    const MatchState& match = MatchState::Current();
    selectionCircle->SetActive(match.opponentsTurn && !match.goalHappened);
  }
};

}  // namespace pelvaro
