/*
 * Writes the clock and the names once at the start, then copies the goals and the remaining turn
 * time from the match in every late frame. It only reads the match and never changes it.
 */
#include "game/soccer/hud/Scoreboard.h"

#include "engine/text/Format.h"
#include "game/soccer/match/GlobalGameManager.h"

namespace pelvaro {

using namespace engine;

namespace {

// The clock stands still: only goals end a match.
constexpr int kMatchMinutes = 1;
constexpr int kShootOutMinutes = 90;

}  // namespace

void Scoreboard::OnStart() {
  timeText->SetText(FormatText("{0:00} : {1:00}",
                               MatchState::Current().isPenaltyKick ? kShootOutMinutes : kMatchMinutes, 0));
  playerOneName->SetText(Localised("SoccerPlayerName", 1));
  playerTwoName->SetText(Localised("SoccerPlayerName", 2));
}

void Scoreboard::OnLateFrame() {
  const MatchState& match = MatchState::Current();
  playerGoalsText->SetText(std::to_string(match.player.goals));
  opponentGoalsText->SetText(std::to_string(match.opponent.goals));
  // Without a bar gameController is not asked either, so it is needed only where a bar is set.
  if (p1TimeBar) p1TimeBar->SetFill(gameController->TimeLeft(Side::First));
  if (p2TimeBar) p2TimeBar->SetFill(gameController->TimeLeft(Side::Second));
}

}  // namespace pelvaro
