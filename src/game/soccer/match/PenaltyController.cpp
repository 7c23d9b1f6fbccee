/*
 * Keeps the round counter of a shoot-out, from which the kicker follows, and arms the goal trigger
 * of that kicker. Recording a kick moves on to the next round first, then lights the lamp of the
 * side that was passed in.
 */
#include "game/soccer/match/PenaltyController.h"

#include "engine/physics/Collider.h"
#include "game/soccer/match/GlobalGameManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kFinalWhistleSeconds = 0.2;

}  // namespace

void PenaltyController::UpdateResultArray(Side shooter, bool scored) {
  ++_penaltyRound;
  BeginRound();
  const auto& lights = shooter == Side::First ? player1Lights : player2Lights;
  const std::size_t kick = shooter == Side::First ? _p1Kicks++ : _p2Kicks++;
  // Kicks beyond the last light still count for the round but show nothing.
  if (kick < lights.size()) lights[kick](scored ? kScored : kMissed);

  // The counter starts at 1, so it stands at 11 after the tenth kick and the match ends.
  if (_penaltyRound <= 2 * kKicksPerSide) return;
  After(kFinalWhistleSeconds, [this] {
    MatchState::Current().gameIsFinished = true;
    gameController->ManageGameFinishState();
  });
}

void PenaltyController::OnCreate() {
  BeginRound();
  for (const auto& light : player1Lights) light(kNotKicked);
  for (const auto& light : player2Lights) light(kNotKicked);
}

void PenaltyController::BeginRound() {
  Log::Info("Penalty Round: {}", _penaltyRound);
  playerGoalTrigger->Get<Collider>().SetEnabled(Kicker() == Side::Second);
  opponentGoalTrigger->Get<Collider>().SetEnabled(Kicker() == Side::First);
}

}  // namespace pelvaro
