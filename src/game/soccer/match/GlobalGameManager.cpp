/*
 * Referees a match: it resets the shared MatchState, passes turns from side to side, times them,
 * and handles what follows a shot or a goal until the result is booked. ManagePostShoot and
 * ManagePostGoal can overlap, and goalHappened settles which one goes on: a goal makes the waiting
 * shot routine give up. Both write the round first and then let RoundTurnManager turn it into the
 * flags that say who may shoot.
 */
#include "game/soccer/match/GlobalGameManager.h"

#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/soccer/FormationManager.h"
#include "game/soccer/Glide.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/SoccerScenes.h"
#include "game/soccer/TeamsManager.h"
#include "game/soccer/match/BallManager.h"
#include "game/soccer/match/OpponentAI.h"
#include "game/soccer/match/PenaltyController.h"
#include "game/soccer/match/PlayerAI.h"

namespace pelvaro {

using namespace engine;
using namespace soccer_keys;

namespace {

constexpr float kBaseShootTime = 15;
constexpr float kTimeStepToAdvanceRound = 3;
constexpr double kSecondsBetweenTurns = 0.5;

constexpr float kBannerSpeed = 2;
constexpr double kBannerRestSeconds = 0.75;
constexpr float kBannerLingerSeconds = 1.5f;
constexpr float kLineUpSpeed = 0.6f;
constexpr double kBallHiddenSeconds = 1;
constexpr double kKickOffSeconds = 2;

constexpr int kCoinsForAWin = 100;

int RoundOf(Side side) { return side == Side::First ? 1 : 2; }

GlobalGameManager::StatusMode JudgeTwoPlayers(const MatchState& match) {
  if (match.player.goals == match.opponent.goals) {
    Log::Info("(Two-Player) We have a Draw!");
    return GlobalGameManager::kDraw;
  }
  const bool firstWins = match.player.goals > match.opponent.goals;
  Log::Info("Player {} is the winner!!", firstWins ? 1 : 2);
  return firstWins ? GlobalGameManager::kPlayer1Wins : GlobalGameManager::kPlayer2Wins;
}

}  // namespace

void GlobalGameManager::OnEnable() {
  // Has to come first, since the steps below read the round and the game mode from this state.
  MatchState::Current() = {
      .gameMode = GameMode.Get(),
      .isPenaltyKick = IsPenalty.IsOn() || Scenes::CurrentName() == soccer_scenes::kPenalty};
  _isBooked = false;
  SetDestinationForPenaltyMode();
  _p1ShootTime = kBaseShootTime + TeamsManager::GetTeamSettings(PlayerFlag.Get()).shotTime;
  _p2ShootTime = kBaseShootTime + TeamsManager::GetTeamSettings(Player2Flag.Get()).shotTime;
  Log::Info("P1 shoot time: {} // P2 shoot time: {}", _p1ShootTime, _p2ShootTime);
  gameStatusPlane->SetActive(false);
  if (continueTournamentBtn) continueTournamentBtn->SetActive(false);
  ManageGameModes();
}

void GlobalGameManager::ManageGameModes() {
  const int mode = MatchState::Current().gameMode;
  if (mode == MatchState::kAgainstComputer) {
    for (const auto& unit : playerAIController->player2Team) unit->SetActive(false);
    if (p2FormationButton) p2FormationButton->SetActive(false);
  } else if (mode == MatchState::kTwoPlayers) {
    for (const auto& unit : opponentAIController->myTeam) unit->SetActive(false);
    opponentAIController->SetActive(false);
  }
}

void GlobalGameManager::OnFrame() {
  MatchState& match = MatchState::Current();
  if (match.isPenaltyKick || !match.IsBallInPlay() || match.shootHappened) return;
  const Side mover = match.playersTurn ? Side::First : Side::Second;
  float& timeLeft = match.playersTurn ? _p1TimeLeft : _p2TimeLeft;
  if (timeLeft > 0) {
    // What is left is a share from 1 to 0, not seconds. With 20 seconds to shoot, a frame of 0.1
    // seconds takes off 0.005.
    timeLeft = std::max(0.0f, timeLeft - Time::Delta() / (match.playersTurn ? _p1ShootTime : _p2ShootTime));
  } else {
    // The time ran out without a shot, so the turn goes to the other side.
    match.round = RoundOf(Other(mover));
    RoundTurnManager();
  }
}

void GlobalGameManager::RoundTurnManager() {
  MatchState& match = MatchState::Current();
  if (!match.IsBallInPlay()) return;
  match.shootHappened = false;
  _p1TimeLeft = _p2TimeLeft = 1;
  // Odd rounds belong to the first side and even ones to the second, which fits the 1 and 2 that
  // RoundOf gives.
  match.playersTurn = match.round % 2 == 1;
  match.opponentsTurn = !match.playersTurn;
  // With two players canShoot holds in both turns; against the computer it is off during the
  // opponent's.
  match.canShoot = match.playersTurn || match.gameMode == MatchState::kTwoPlayers;
  match.opponentCanShoot = match.opponentsTurn;
}

void GlobalGameManager::SetDestinationForPenaltyMode() {
  MatchState& match = MatchState::Current();
  match.playerDestination = MatchState::kPenaltyKickStartPosition;
  match.aiDestination = MatchState::kPenaltyKickGKPosition;
  if (match.round % 2 == 0) std::swap(match.playerDestination, match.aiDestination);
  Log::Info("playerDestination: {} - & AIDestination: {}", Describe(match.playerDestination),
            Describe(match.aiDestination));
}

Routine GlobalGameManager::ManagePostShoot(Side shooter) {
  MatchState& match = MatchState::Current();
  match.shootHappened = true;
  // Counting frame by frame lets the wait end as soon as a goal falls, which one fixed wait of
  // three seconds could not do.
  for (float elapsed = 0; elapsed < kTimeStepToAdvanceRound && !match.goalHappened;
       elapsed += Time::Delta()) {
    co_await NextFrame();
  }
  // ManagePostGoal is in charge now. Going on would overwrite the round it chose and pass the turn
  // a second time.
  if (match.goalHappened) co_return;

  match.round = RoundOf(Other(shooter));
  if (match.isPenaltyKick) {
    if (penaltyController) penaltyController->UpdateResultArray(shooter, false);
    SetDestinationForPenaltyMode();
    LineUp();
    ball->HideAt(MatchState::kPenaltyKickBallPosition);
  }
  co_await Seconds(kSecondsBetweenTurns);
  if (match.isPenaltyKick) ball->Show();
  RoundTurnManager();
}

Routine GlobalGameManager::ManagePostGoal(Side scorer) {
  MatchState& match = MatchState::Current();
  if (!match.IsBallInPlay()) co_return;
  match.goalHappened = true;
  match.shootHappened = false;
  // Counted before goalScored is raised, so that its listeners find the new score.
  ++match.Of(scorer).goals;
  match.round = RoundOf(Other(scorer));
  goalScored.Raise(scorer);
  co_await ShowGoalPlane();

  if (match.isPenaltyKick) {
    SetDestinationForPenaltyMode();
    if (penaltyController) penaltyController->UpdateResultArray(scorer, true);
  }
  LineUp();
  ball->HideAt(match.isPenaltyKick ? MatchState::kPenaltyKickBallPosition
                                   : MatchState::kBallStartingPosition);
  co_await Seconds(kBallHiddenSeconds);
  ball->Show();
  co_await Seconds(kKickOffSeconds);

  // Only the scorer's total has just changed, so only that one is tested. Reaching the limit does
  // not end the match; it takes one goal more.
  if (match.Of(scorer).goals > kGoalLimit) {
    match.gameIsFinished = true;
    ManageGameFinishState();
  } else {
    match.goalHappened = false;
    RoundTurnManager();
  }
}

Routine GlobalGameManager::ShowGoalPlane() {
  const Ref<Object> banner = goalPlaneTrack->Instantiate("goalPlane", goalPlane);
  // The banner glides from one side to the centre, rests, and leaves on the other side. At speed 2
  // each glide takes half a second, so the line-up waits about 1.75 seconds for it.
  co_await Glide(kBannerSpeed,
                 [&](float share) { banner->SetLocalPosition(kRight * goalPlaneReach * (1 - share)); });
  co_await Seconds(kBannerRestSeconds);
  co_await Glide(kBannerSpeed,
                 [&](float share) { banner->SetLocalPosition(kRight * -goalPlaneReach * share); });
  banner->DestroyAfter(kBannerLingerSeconds);
}

void GlobalGameManager::LineUp() {
  playerAIController->LineUp(kLineUpSpeed);
  // With two players the computer's units have been switched off, so there is nothing more to
  // place.
  if (MatchState::Current().gameMode == MatchState::kTwoPlayers) return;
  opponentAIController->LineUp(Random().Range(0, FormationManager::kFormations), kLineUpSpeed);
}

void GlobalGameManager::ManageGameFinishState() {
  // Booking twice would pay the coins and move the tournament on a second time.
  if (std::exchange(_isBooked, true)) return;
  Log::Info("GAME IS FINISHED.");
  gameStatusPlane->SetActive(true);
  const MatchState& match = MatchState::Current();
  if (match.gameMode == MatchState::kAgainstComputer) statusTextureObject(BookMatchAgainstComputer());
  if (match.gameMode == MatchState::kTwoPlayers) statusTextureObject(JudgeTwoPlayers(match));
}

GlobalGameManager::StatusMode GlobalGameManager::BookMatchAgainstComputer() {
  const MatchState& match = MatchState::Current();
  // A draw returns before anything is stored: no win, no coins and no step in the tournament.
  if (match.player.goals == match.opponent.goals) {
    Log::Info("(Single Player) We have a Draw!");
    return kDraw;
  }
  const bool won = match.player.goals > match.opponent.goals;
  Log::Info("Player {} is the winner!!", won ? 1 : 2);
  if (won) {
    PlayerWins.Add(1);
    PlayerMoney.Add(kCoinsForAWin);
  }
  if (IsTournament.IsOn()) BookTournamentMatch(won);
  // Comes last so that the wins, the money and the tournament are written out together.
  Store::Current().Flush();
  return won ? kBeatComputer : kComputerWins;
}

void GlobalGameManager::BookTournamentMatch(bool won) {
  TorunamentMatchResult.Set(won ? 1 : 0);
  // The level rises after a defeat too; the stored result tells the two apart.
  TorunamentLevel.Add(1);
  if (continueTournamentBtn) continueTournamentBtn->SetActive(true);
}

}  // namespace pelvaro
