#pragma once

#include <array>
#include <vector>

#include "engine/ui/graphics/Label.h"
#include "game/soccer/PictureSlot.h"
#include "game/soccer/SoccerScreen.h"

namespace pelvaro {

/// A knockout of eight teams in three rounds, kept in the store. While the player is in it, theirs is the
/// first team of every level; the other matches are decided by chance.
class TournamentManager : public SoccerScreen {
 public:
  static constexpr int kRounds = 3;
  static constexpr int kPrize = 5000;
  /// Eight teams at level 0, and the champion alone at the last.
  static constexpr int TeamsAt(int level) { return 1 << (kRounds - level); }

  TournamentManager();

  /// The places of the bracket, by level.
  std::array<std::vector<PictureSlot>, kRounds + 1> levelTeams;
  engine::Ref<engine::Label> startLabel;
  engine::Ref<engine::Object> exitButton;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnTap(engine::Object& button) override;

 private:
  bool IsPlayerOut() const;
  void ShowBracket() const;
  void Proceed();

  int _torunamentLevel = 0;
};

}  // namespace pelvaro
