/*
 * Runs the bracket from the store, so it survives the scene changes between matches. Each time the
 * screen opens, OnCreate reads the level: 0 draws new teams, 1 and 2 settle who came through, and
 * 3 means the final has been played. ShowBracket then fills the places up to that level. The start
 * button calls Proceed, which either loads the next match or ends the tournament and clears its
 * keys.
 */
#include "game/soccer/menus/TournamentManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/SoccerScenes.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {

using namespace engine;
using namespace soccer_keys;

namespace {

constexpr float kButtonAnimationSpeed = 11;
constexpr double kLeaveSeconds = 0.5;
constexpr int kRounds = TournamentManager::kRounds;

/// The keys of a level: who reached it, and by which results. The champion is not stored.
struct Level {
  const char* teams;
  const char* results;
  const char* logName;
};
constexpr Level kLevels[kRounds] = {
    {"TournamentTeams", nullptr, "Team"},
    {"WinnersLevelA", "MatchResultsLevelA", "Winners A"},
    {"WinnersLevelB", "MatchResultsLevelB", "Winners B"},
};

StoredInt TeamAt(int level, int slot) { return Numbered(kLevels[level].teams, slot); }
StoredInt ResultAt(int level, int pairing) { return Numbered(kLevels[level].results, pairing); }

// Visits 8, 4 and 2 slots, 14 in all. The champion's level is left out because it has no keys.
void ForEachSlot(const std::function<void(int level, int slot)>& visit) {
  for (int level = 0; level < kRounds; ++level) {
    for (int slot = 0; slot < TournamentManager::TeamsAt(level); ++slot) visit(level, slot);
  }
}

void ResetTournament() {
  TorunamentLevel.Delete();
  TorunamentMatchResult.Delete();
  ForEachSlot([](int level, int slot) {
    TeamAt(level, slot).Delete();
    // Level 0 has no results name, since nobody has to win to get there, so no key can be built
    // for it.
    if (level > 0) ResultAt(level, slot).Delete();
  });
}

void DrawTeams() {
  const int rivalCount = TournamentManager::TeamsAt(0) - 1;
  std::vector<int> rivals;
  // Takes the seven lowest team numbers other than the player's: with flag 3 these are 0, 1, 2, 4,
  // 5, 6 and 7. Chance only sets their order.
  for (int team = 0; std::ssize(rivals) < rivalCount; ++team) {
    if (team != PlayerFlag.Get()) rivals.push_back(team);
  }
  for (int i = rivalCount - 1; i > 0; --i) std::swap(rivals[i], rivals[Random().Range(0, i)]);
  TeamAt(0, 0).Set(PlayerFlag.Get());
  for (int i = 0; i < rivalCount; ++i) TeamAt(0, i + 1).Set(rivals[i]);
}

/// Decides who reached `level`. Coming back to the bracket does not throw the dice again.
void DecideWinners(int level) {
  // Read before the loop, because the loop writes slot 0 itself and every later pairing would then
  // look decided.
  const bool isDecided = TeamAt(level, 0).Exists();
  for (int pairing = 0; pairing < TournamentManager::TeamsAt(level); ++pairing) {
    const StoredInt firstWon = ResultAt(level, pairing);
    if (!isDecided) firstWon.Set(pairing == 0 ? TorunamentMatchResult.Get() : Random().Value() >= 0.5f);
    // Pairing 1 is between slots 2 and 3 of the level below: a result of 1 takes slot 2, a 0 takes
    // slot 3. Pairing 0 follows the player's own match, with the player in slot 0.
    TeamAt(level, pairing).Set(TeamAt(level - 1, 2 * pairing + (firstWon.IsOn() ? 0 : 1)).Get());
  }
}

}  // namespace

TournamentManager::TournamentManager() {
  buttonAnimationSpeed = kButtonAnimationSpeed;
  escapeScene = soccer_scenes::kMenu;
}

void TournamentManager::OnCreate() {
  Time::SetScale(1);
  // The clamp keeps a stored level within levelTeams, which has kRounds + 1 entries.
  _torunamentLevel = std::clamp(TorunamentLevel.Get(), 0, kRounds);
  if (_torunamentLevel == 0) {
    // Old winners have to go before a new draw, as DecideWinners takes a stored slot 0 to mean
    // that the level is settled.
    ResetTournament();
    DrawTeams();
  } else if (_torunamentLevel < kRounds) {
    DecideWinners(_torunamentLevel);
  }
  ShowBracket();

  if (_torunamentLevel == 0) {
    startLabel->SetText(Localised("SoccerStart"));
  } else if (_torunamentLevel < kRounds) {
    startLabel->SetText(Localised(IsPlayerOut() ? "SoccerExit" : "SoccerContinue"));
  } else {
    startLabel->SetText(Localised(IsPlayerOut() ? "SoccerOhNo" : "SoccerFinish"));
  }
  exitButton->SetActive(!IsPlayerOut() && _torunamentLevel < kRounds);
}

// At level 0 no match has been played, so the missing result must not count as a defeat.
bool TournamentManager::IsPlayerOut() const { return _torunamentLevel > 0 && !TorunamentMatchResult.IsOn(); }

void TournamentManager::ShowBracket() const {
  ForEachSlot([this](int level, int slot) {
    if (level <= _torunamentLevel) levelTeams[level].at(slot)(TeamAt(level, slot).Get());
  });
  // The champion is worked out from the two finalists: slot 0 if the player won, otherwise slot 1.
  if (_torunamentLevel == kRounds)
    levelTeams[kRounds].at(0)(TeamAt(kRounds - 1, IsPlayerOut() ? 1 : 0).Get());
}

void TournamentManager::OnTap(Object& button) {
  if (button.Name() == "BtnStart") Leave(button, kLeaveSeconds, [this] { Proceed(); });
  if (button.Name() == "BtnExit") {
    ResetTournament();
    LeaveFor(soccer_scenes::kMenu, button, kLeaveSeconds);
  }
}

void TournamentManager::Proceed() {
  if (!IsPlayerOut() && _torunamentLevel < kRounds) {
    PlayerFlag.Set(TeamAt(_torunamentLevel, 0).Get());
    OpponentFlag.Set(TeamAt(_torunamentLevel, 1).Get());
    GameMode.Set(MatchState::kAgainstComputer);
    Scenes::Load(soccer_scenes::kMatch);
  } else {
    // The prize is settled before the reset, which deletes the result that IsPlayerOut reads. A
    // player who is still in gets here only at level 3.
    if (!IsPlayerOut()) PlayerMoney.Add(kPrize);
    ResetTournament();
    Scenes::Load(soccer_scenes::kMenu);
  }
  Store::Current().Flush();
}

// Keys for whoever works on the bracket: reload it, list it, win a round, lose a round.
void TournamentManager::OnFrame() {
  SoccerScreen::OnFrame();
  const Input& input = Input::Current();
  if (input.WasKeyPressed("R")) Scenes::Load(soccer_scenes::kTournament);
  if (input.WasKeyPressed("P")) {
    ForEachSlot([](int level, int slot) {
      Log::Info("{} {} Flag Index = {}", kLevels[level].logName, slot, TeamAt(level, slot).Get());
    });
  }
  if (_torunamentLevel < kRounds && (input.WasKeyPressed("W") || input.WasKeyPressed("L"))) {
    TorunamentMatchResult.Set(input.WasKeyPressed("W") ? 1 : 0);
    TorunamentLevel.Add(1);
    Scenes::Load(soccer_scenes::kTournament);
  }
}

}  // namespace pelvaro
