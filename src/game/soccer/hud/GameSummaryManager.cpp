/*
 * Copies the figures of both sides from MatchState into two columns of labels and hands each
 * team's number to its flag slot. The labels hold text, so later changes to the match show only
 * when ShowSummary runs again.
 */
#include "game/soccer/hud/GameSummaryManager.h"

#include "game/soccer/SoccerKeys.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {
namespace {

void Fill(const GameSummaryManager::Column& column, int team, const SideStatistics& figures) {
  column.flag(team);
  column.goals->SetText(std::to_string(figures.goals));
  column.shoots->SetText(std::to_string(figures.shoots));
  column.pass->SetText(std::to_string(figures.passes));
  column.shootsToGate->SetText(std::to_string(figures.shootToGate));
}

}  // namespace

void GameSummaryManager::ShowSummary() {
  Fill(uiP1, soccer_keys::PlayerFlag.Get(), MatchState::Current().player);
  Fill(uiP2, soccer_keys::SecondSideFlag(), MatchState::Current().opponent);
}

}  // namespace pelvaro
