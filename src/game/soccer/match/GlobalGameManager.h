#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "game/soccer/PictureSlot.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {

class BallManager;
class OpponentAI;
class PenaltyController;
class PlayerAI;

/// The referee. Being enabled starts a new match; it then hands out the turns, times them, runs the goal
/// sequence and decides the result.
class GlobalGameManager : public engine::Component {
 public:
  /// A side that has more goals than this has won.
  static constexpr int kGoalLimit = 10;
  enum StatusMode { kBeatComputer, kComputerWins, kPlayer1Wins, kPlayer2Wins, kDraw };

  /// Lets the ball run out and passes the turn on, unless a goal comes first. The shooter starts it.
  engine::Routine ManagePostShoot(Side shooter);
  /// Counts a goal, celebrates it and lines up again. The ball starts it.
  engine::Routine ManagePostGoal(Side scorer);
  /// Shows and books the result as the score stands. Only the first call in a match counts.
  void ManageGameFinishState();

  /// The share of its turn that a side has left.
  float TimeLeft(Side side) const { return side == Side::First ? _p1TimeLeft : _p2TimeLeft; }

  engine::Ref<PlayerAI> playerAIController;
  engine::Ref<OpponentAI> opponentAIController;
  engine::Ref<BallManager> ball;
  /// Only in a shoot-out.
  engine::Ref<PenaltyController> penaltyController;

  /// The goal banner, and where it crosses from +`goalPlaneReach` to -`goalPlaneReach` in x.
  engine::Template goalPlane;
  engine::Ref<engine::Object> goalPlaneTrack;
  float goalPlaneReach = 30;
  engine::Ref<engine::Object> gameStatusPlane;
  PictureSlot statusTextureObject;
  // Not every field has these.
  engine::Ref<engine::Object> continueTournamentBtn;
  engine::Ref<engine::Object> p2FormationButton;

  engine::Event<Side> goalScored;

 protected:
  void OnEnable() override;
  void OnStart() override { RoundTurnManager(); }
  void OnFrame() override;

 private:
  void ManageGameModes();
  void RoundTurnManager();
  void SetDestinationForPenaltyMode();
  void LineUp();
  engine::Routine ShowGoalPlane();
  StatusMode BookMatchAgainstComputer();
  void BookTournamentMatch(bool won);

  float _p1ShootTime = 0;
  float _p2ShootTime = 0;
  float _p1TimeLeft = 1;
  float _p2TimeLeft = 1;
  bool _isBooked = false;
};

}  // namespace pelvaro
