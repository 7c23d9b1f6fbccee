#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/scene/Math.h"
#include "engine/scene/Slot.h"

namespace pelvaro {

/// The tags that tell the things on the table apart.
namespace soccer_tags {
inline constexpr char kPlayer[] = "Player";
inline constexpr char kPlayer2[] = "Player_2";
inline constexpr char kOpponent[] = "Opponent";
inline constexpr char kBall[] = "ball";
inline constexpr char kPlayerGoalTrigger[] = "playerGoalTrigger";
inline constexpr char kOpponentGoalTrigger[] = "opponentGoalTrigger";
}  // namespace soccer_tags

/// The first side defends the goal at negative x. The second is the computer or a second player.
enum class Side { First, Second };

constexpr Side Other(Side side) { return side == Side::First ? Side::Second : Side::First; }
inline Side SideOfTag(std::string_view tag) {
  return tag == soccer_tags::kPlayer ? Side::First : Side::Second;
}

/// A spot of the table as the log shows it.
inline std::string Describe(engine::Vec3 spot) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", spot.x, spot.y, spot.z);
}

struct SideStatistics {
  /// A flick counts as a shot or as a pass by its strength.
  void CountFlick(float impulse) { ++(impulse > kStrongestPass ? shoots : passes); }

  static constexpr float kStrongestPass = 24;
  int goals = 0;
  int passes = 0;
  int shoots = 0;
  int shootToGate = 0;
};

/// The match that everything on the table reads and writes. It outlives the field; each new one resets it.
/// Positions are those of the table, the parent of the units and the ball.
struct MatchState {
  static constexpr int kAgainstComputer = 0;
  static constexpr int kTwoPlayers = 1;
  static constexpr int kNominalSeconds = 180;
  static inline const engine::Vec3 kPenaltyKickStartPosition{0, -1, -0.5f};
  static inline const engine::Vec3 kPenaltyKickGKPosition{13, -1, -0.5f};
  static inline const engine::Vec3 kPenaltyKickBallPosition{5, -1, -0.5f};
  static inline const engine::Vec3 kBallStartingPosition{0, -0.81f, -0.7f};

  static MatchState& Current() { return engine::Slot<MatchState>(); }

  SideStatistics& Of(Side side) { return side == Side::First ? player : opponent; }
  bool IsTurnOf(Side side) const { return side == Side::First ? playersTurn : opponentsTurn; }
  /// No goal is being celebrated and the result is open.
  bool IsBallInPlay() const { return !goalHappened && !gameIsFinished; }

  int gameMode = kAgainstComputer;
  bool isPenaltyKick = false;
  /// Odd: the first side moves.
  int round = 1;
  bool playersTurn = false;
  bool opponentsTurn = false;
  /// Whether a person, and whether the computer, may still flick in this turn.
  bool canShoot = false;
  bool opponentCanShoot = false;
  bool shootHappened = false;
  bool goalHappened = false;
  bool gameIsFinished = false;
  SideStatistics player;
  SideStatistics opponent;
  /// Where the two sides stand for the next penalty.
  engine::Vec3 playerDestination{0};
  engine::Vec3 aiDestination{0};
};

}  // namespace pelvaro
