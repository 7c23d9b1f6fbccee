#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/soccer/PictureSlot.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {

class GlobalGameManager;

/// The record of a shoot-out: five kicks a side, each shown by a light.
class PenaltyController : public engine::Component {
 public:
  static constexpr int kKicksPerSide = 5;
  enum Light { kNotKicked, kScored, kMissed };

  int PenaltyRound() const { return _penaltyRound; }
  Side Kicker() const { return _penaltyRound % 2 == 1 ? Side::First : Side::Second; }
  /// Records a kick; the last one ends the match.
  void UpdateResultArray(Side shooter, bool scored);

  std::vector<PictureSlot> player1Lights;
  std::vector<PictureSlot> player2Lights;
  /// Both lie in the one goal that is kicked at; only the kicker's counts.
  engine::Ref<engine::Object> playerGoalTrigger;
  engine::Ref<engine::Object> opponentGoalTrigger;
  engine::Ref<GlobalGameManager> gameController;

 protected:
  void OnCreate() override;

 private:
  void BeginRound();

  int _penaltyRound = 1;
  std::size_t _p1Kicks = 0;
  std::size_t _p2Kicks = 0;
};

}  // namespace pelvaro
