/*
 * Shows the stored wins and coins, then uses the name of a tapped button to pick the next scene. A
 * game mode button also writes the choice to the store before the scene changes. Taps count only
 * after the first second.
 */
#include "game/soccer/menus/MenuController.h"

#include "engine/scene/App.h"
#include "engine/scene/Screen.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/SoccerScenes.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {

using namespace engine;
using namespace soccer_keys;

namespace {

constexpr double kWaitSeconds = 1;
constexpr int kFrameRate = 60;
enum Entry { kQuickMatch = 1, kTwoPlayers, kTournament, kPenalties };

}  // namespace

void MenuController::OnCreate() {
  Time::SetScale(1);
  Screen::Current().targetFrameRate = kFrameRate;
  playerWins->SetText(std::to_string(PlayerWins.Get()));
  playerMoney->SetText(std::to_string(PlayerMoney.Get()));
}

void MenuController::OnStart() { AllowTapsAfter(kWaitSeconds); }

void MenuController::OnTap(Object& button) {
  const std::string& name = button.Name();
  if (const auto entry = NumberIn(button, "gameMode_")) {
    // For gameMode_3 the mode is stored as against the computer, the tournament flag becomes 1 and
    // the setup scene follows. The flag is written for the other entries too, or a 1 from an
    // earlier choice would stay.
    GameMode.Set(entry == kTwoPlayers ? MatchState::kTwoPlayers : MatchState::kAgainstComputer);
    IsTournament.Set(entry == kTournament ? 1 : 0);
    LeaveFor(entry == kPenalties ? soccer_scenes::kPenalty : soccer_scenes::kSetup, button, kWaitSeconds);
  }
  if (name == "Btn-01") LeaveFor(soccer_scenes::kShop, button, kWaitSeconds);
  if (name == "Btn-02" || name == "Status_2") LeaveFor(soccer_scenes::kCoinPacks, button, kWaitSeconds);
  if (name == "Btn-03") Leave(button, kWaitSeconds, [] { App::Current().RequestQuit(); });
}

}  // namespace pelvaro
