/*
 * Taps through the menu, setup, shop and tournament scenes and checks what the choices store, sell
 * or pay. Open is for buttons that change the scene and waits for the new one, Step for those that
 * stay. Stored values outlive Quit, so a test can quit, let time pass and open the menu again to
 * see what was kept.
 */
#include "engine/scene/App.h"
#include "engine/scene/Screen.h"
#include "game/soccer/SoccerScenes.h"
#include "game/soccer/SoccerTest.h"

using namespace engine;
using namespace pelvaro;
using namespace soccer_keys;
using namespace soccer_scenes;

namespace {

class SoccerMenus : public SoccerTest {
 protected:
  SoccerMenus() { OpenMenu(); }

  void OpenMenu() {
    Launch(std::string(kMenu));
    Wait(1.2);
  }

  void Inspect(const std::string& name) {
    Look(name);
    ExpectTextsFitInEveryLanguage();
  }

  void EnterTournament() {
    Open("gameMode_3", kSetup);
    EXPECT_FALSE(IsShowing("p2Selectors"));
    // One step left picks team 10, which the tournament test below expects in the draw and in the
    // player's slot.
    Step("p1-TBL");
    Look("setup_tournament");
    Open("Btn-Start", kTournament);
  }

  void PlayRound(Side winner) {
    Open("BtnStart", kMatch);
    // Eleven goals end the match, whichever side gets them, and bring up the button back to the
    // tournament.
    Score(winner, 11);
    Wait(0.5);
    Look("result_tournament");
    Open("ContinueTournamentBtn", kTournament);
  }

  /// Whether the control of that name that a player could hit now is enabled, as `screen` says.
  static std::optional<bool> EnabledByName(std::string_view name) {
    // An empty result means that no reachable control has the name, which differs from a control
    // that can be tapped but shows as disabled.
    for (const Seen& seen : ReachableControls())
      if (seen.name == name) return seen.enabled;
    return std::nullopt;
  }

  static std::vector<int> Teams(const char* key, int count) {
    std::vector<int> teams;
    for (int slot = 0; slot < count; ++slot) teams.push_back(Numbered(key, slot).Get());
    return teams;
  }
};

TEST_F(SoccerMenus, EachEntryStartsItsOwnKindOfMatchInAStoreOfItsOwn) {
  EXPECT_EQ(Screen::Current().orientation, Orientation::Landscape);
  Inspect("menu");
  Open("gameMode_3", kSetup);
  Open("Btn-Back", kMenu);
  Open("gameMode_2", kSetup);
  Step("p2-TBR", 3);
  Step("Field-TBL");
  Inspect("setup");
  Open("Btn-Start", kMatch);
  Look("match_two_players");
  EXPECT_TRUE(IsShowing("Player_2-1") && !IsShowing("Opponent-Player-1") && !IsTournament.IsOn());
  EXPECT_EQ(Player2Flag.Get(), 5);
  EXPECT_EQ(GameField.Get(), 3);

  Step("PauseBtn");
  Open("MenuBtn", kMenu);
  Open("gameMode_4", kPenalty);
  EXPECT_TRUE(Match().isPenaltyKick && IsShowing("Opponent-Player-1"));

  Quit();
  WithStore([](Store& city) { EXPECT_FALSE(city.HasKey("GameField")); });
  OpenMenu();
  EXPECT_EQ(GameField.Get(), 3);
  Tap("Btn-03");
  // Leaving may tear the app down at once, so whether it still runs is asked first.
  EXPECT_TRUE(WaitUntil([&] { return !IsRunning() || App::Current().WantsQuit(); }, 2));
}

TEST_F(SoccerMenus, EveryEntryOverwritesTheModeAndTheTournamentFlagOfTheOneBefore) {
  const struct {
    const char* entry;
    std::string_view scene;
    int gameMode, isTournament;
  } entries[] = {{"gameMode_2", kSetup, 1, 0},   {"gameMode_1", kSetup, 0, 0}, {"gameMode_3", kSetup, 0, 1},
                 {"gameMode_4", kPenalty, 0, 0}, {"gameMode_3", kSetup, 0, 1}, {"gameMode_2", kSetup, 1, 0},
                 {"gameMode_4", kPenalty, 0, 0}, {"gameMode_1", kSetup, 0, 0}};
  // The order matters: tournament entries are followed by ones that must clear the flag, and
  // two-player entries by ones that must reset the mode.
  for (const auto& [entry, scene, gameMode, isTournament] : entries) {
    Open(entry, scene);
    EXPECT_EQ(GameMode.Get(), gameMode) << entry;
    EXPECT_EQ(IsTournament.Get(), isTournament) << entry;
    Scenes::Load(kMenu);
    Wait(1.2);
  }
}

TEST_F(SoccerMenus, APurchaseIsPaidOnceAndUnlocksItsItemInTheSetup) {
  Open("gameMode_1", kSetup);
  Step("p1-TBR");
  Step("p1-FBR");
  Look("setup_locked");
  // The picked team and formation are still locked, so the tap must leave the setup open; going
  // back from it right after proves that it did.
  TryTap("Btn-Start");
  Wait(1);
  Open("Btn-Back", kMenu);

  Open("Status_2", kCoinPacks);
  Step("coinPack_2");
  Inspect("coin_packs");
  Open("Btn-Back", kMenu);
  Open("Btn-01", kShop);
  Inspect("shop");
  Open("shopItem_1", kFormationShop);
  Step("shopItem_1");
  // A second tap on a bought item must not charge again, so 400 coins remain.
  TryTap("shopItem_1");
  Wait(2);
  EXPECT_EQ(TextOf("playerMoney"), "400");
  Inspect("formation_shop");
  Open("Btn-Back", kShop);
  Open("shopItem_2", kTeamShop);
  EXPECT_EQ(EnabledByName("shopItem_4"), std::optional(false)) << "England costs 450";
  EXPECT_EQ(EnabledByName("shopItem_1"), std::optional(true));
  // A button that shows as disabled still takes the tap and answers with the message.
  Step("shopItem_4");
  EXPECT_EQ(PlayerMoney.Get(), 400);
  EXPECT_EQ(TextOf("notEnoughCoins/text"), "Not enough coins");
  Inspect("team_shop_short");
  Wait(2);
  EXPECT_FALSE(IsShowing("notEnoughCoins"));
  // This item costs exactly the 400 that are left, and spending the whole balance is allowed.
  Step("shopItem_1");
  EXPECT_EQ(PlayerMoney.Get(), 0);
  Inspect("team_shop");
  Key("Escape");
  Key("Escape");
  Wait(1.2);

  Open("gameMode_1", kSetup);
  Step("p1-TBR");
  Step("p1-FBR");
  Open("Btn-Start", kMatch);
  EXPECT_EQ(PlayerFlag.Get(), 1);
  EXPECT_NEAR(Named("Player-2").LocalPosition().x, -9.5f, 0.001f);
}

TEST_F(SoccerMenus, FreeCoinsComeOnceInSixHours) {
  Step("FreeCoinsButton", 2);
  Wait(1);
  EXPECT_EQ(TextOf("playerMoney"), "10");
  // The rows build on each other: 359 minutes is one short of six hours, one more reaches 360, and
  // a minute later the offer is gone again though nobody tapped it.
  for (const auto& [minutesAway, isOffered] : {std::pair{359, false}, {1, true}, {1, false}}) {
    Quit();
    Away(minutesAway * 60);
    OpenMenu();
    EXPECT_EQ(IsShowing("FreeCoinsButton"), isOffered) << minutesAway;
  }
}

TEST_F(SoccerMenus, AWonTournamentSurvivesQuittingAndPaysItsPrizeOnce) {
  EnterTournament();
  EXPECT_THAT(Teams("TournamentTeams", 8), testing::UnorderedElementsAre(10, 0, 1, 2, 3, 4, 5, 6));
  Inspect("tournament_draw");
  PlayRound(Side::First);
  const auto semiFinalists = Teams("WinnersLevelA", 4);
  EXPECT_EQ(semiFinalists[0], 10);

  Quit();
  OpenMenu();
  Open("gameMode_3", kTournament);
  EXPECT_EQ(Teams("WinnersLevelA", 4), semiFinalists);
  PlayRound(Side::First);
  // Neighbouring slots play each other, so the player in slot 0 meets the team in slot 1.
  EXPECT_EQ(OpponentFlag.Get(), semiFinalists[1]);
  PlayRound(Side::First);
  EXPECT_EQ(TextOf("startLabel"), "Finish");
  Inspect("tournament_won");

  // The first tap stays in the scene and the second leaves it. The 5300 are three wins of 100 and
  // one prize of 5000, so the second tap must pay nothing.
  Step("BtnStart");
  Open("BtnStart", kMenu);
  EXPECT_EQ(PlayerMoney.Get(), 5300);
  EXPECT_FALSE(TorunamentLevel.Exists() || Numbered("WinnersLevelB", 1).Exists());
}

TEST_F(SoccerMenus, ALostTournamentMatchCannotBeReplayedAndEndsTheTournament) {
  EnterTournament();
  Open("BtnStart", kMatch);
  Score(Side::Second, 11);
  Key("R");
  Wait(0.5);
  ASSERT_EQ(Scenes::CurrentName(), kTournament);
  EXPECT_EQ(Numbered("WinnersLevelA", 0).Get(), OpponentFlag.Get());
  EXPECT_EQ(TextOf("startLabel"), "Exit");
  EXPECT_FALSE(IsShowing("BtnExit"));
  Open("BtnStart", kMenu);
  EXPECT_EQ(PlayerMoney.Get(), 0);
  EXPECT_FALSE(TorunamentLevel.Exists());
}

}  // namespace
