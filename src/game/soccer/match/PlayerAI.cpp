/*
 * Sends the teams that people play to their places, either a whole formation or a single unit for
 * a penalty.
 */
#include "game/soccer/match/PlayerAI.h"

#include "game/soccer/SoccerKeys.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {

void PlayerAI::LineUp(float formationSpeed) {
  const MatchState& match = MatchState::Current();
  const bool twoPlayers = match.gameMode == MatchState::kTwoPlayers;
  if (match.isPenaltyKick) {
    GoToPosition(playerTeam, match.playerDestination, 1);
    if (twoPlayers) GoToPosition(player2Team, match.aiDestination, 1);
  } else {
    ChangeFormation(playerTeam, soccer_keys::PlayerFormation.Get(), 1, formationSpeed);
    // Against the computer this team is left out, as `OpponentAI` lines up its own. Direction -1
    // turns a slot at x -8 into 8.
    if (twoPlayers) ChangeFormation(player2Team, soccer_keys::Player2Formation.Get(), -1, formationSpeed);
  }
}

}  // namespace pelvaro
