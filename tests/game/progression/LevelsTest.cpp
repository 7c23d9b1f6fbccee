/*
 * Follows the level bar from filling to the claim, and then what a claim sets off: coins, events,
 * the daily reward and the rating questions. Tests start from a preset level with a full bar, so
 * that the level button comes soon, and claim through the helpers below. Several also check the
 * stack of panels, since the shop and other panels can open over the level panel or close before
 * it.
 */
#include "game/screens/BasePanel.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

class LevelsTest : public Playing {
 protected:
  void EnterAtLevel(int level) {
    Preset("CurrentLevel", level);
    Preset("LevelFillBarProgress", 1.0f);
    EnterGame();
  }

  void OpenPanel() {
    // A failed assertion returns from this helper alone, so the caller goes on to its next tap.
    // The limit of 31 seconds leaves room for a bar that needs 30.
    ASSERT_TRUE(WaitUntil([] { return IsShowing("levelButton"); }, 31));
    Tap("levelButton");
    // The close button is held back at first: it is still hidden one second after the tap, so a
    // shorter wait would find nothing to press.
    Wait(1.7);
  }

  void LevelUp() {
    OpenPanel();
    Tap("btnCloseLevelUp");
  }

  static void ExpectClearScreen() {
    EXPECT_EQ(Gui().TopPanel(), nullptr);
    EXPECT_TRUE(Gui().isStackEmpty);
    EXPECT_FALSE(Economy().isPanelOpen);
    EXPECT_TRUE(IsShowing("bonusesPanel"));
  }
};

TEST_F(LevelsTest, TheBarResumesByWholeTenthsAndStandsStillWhileClosed) {
  Preset("CurrentLevel", 2);
  // Each tenth takes three seconds and a part of one counts as whole: 0.11 resumes as 0.2 and
  // needs 27 seconds against 30 for 0.1, and 0.55 resumes as 0.6 and needs 15.
  for (const auto& [progress, seconds] : {std::pair{0.1f, 30}, {0.11f, 27}, {0.55f, 15}, {0.95f, 3}}) {
    Preset("LevelFillBarProgress", progress);
    EnterGame();
    Wait(seconds - 0.3);
    EXPECT_EQ(TextOf("levelFillBarParent/levelText"), "Lv. 2") << progress;
    Wait(0.5);
    EXPECT_TRUE(IsShowing("levelButton")) << progress;
    Quit();
  }
  EnterGame();
  LevelUp();
  Wait(16);
  Look("level-bar");
  // The new bar has run for 16 seconds. The button is then due between 14 and 15.5 seconds after
  // the relaunch, so the hour closed has filled nothing.
  Relaunch(3600);
  Wait(14);
  EXPECT_FALSE(IsShowing("levelButton"));
  Wait(1.5);
  EXPECT_TRUE(IsShowing("levelButton"));
}

TEST_F(LevelsTest, EachClaimRaisesTheLevelOnceAndPaysItsMultiple) {
  EnterAtLevel(4);
  Economy().updatedRewardAmount = Money();
  SetGems(10);
  Look("level-button");
  ASSERT_TRUE(IsShowing("levelUpFreeBadge"));
  const auto rectOf = [](std::string_view name) {
    return ActiveObjectsNamed(name).at(0)->Get<Box>().ScreenRect();
  };
  for (const char* part : {"levelUpFreeBadge/coins", "levelUpFreeBadge/free"})
    EXPECT_FALSE(rectOf("levelButton/text").Meets(rectOf(part))) << "the label shrinks beside " << part;
  Tap("levelButton");
  Wait(1);
  EXPECT_FALSE(IsShowing("btnCloseLevelUp"));
  Wait(1);
  Look("level-up");
  ExpectTextsFitInEveryLanguage();
  EXPECT_EQ(TextOf("xValueText"), "Get x10 with");

  constexpr double kBonus = 125;
  // Empties the purse after each check, so the next payment is measured alone: 125 for the plain
  // claim, 375 for gems and 1250 for the video.
  const auto expectPaid = [&](int level, double coins) {
    Wait(2.5);
    EXPECT_EQ(Economy().currentLevel, level);
    EXPECT_NEAR(Coins(), coins, 0.01);
    ExpectClearScreen();
    SetCoins(0);
  };
  Tap("closeButton");
  expectPaid(5, kBonus);
  OpenPanel();
  Tap("gemsLevelUpButton");
  expectPaid(6, 3 * kBonus);
  EXPECT_EQ(Gems(), 0);
  OpenPanel();
  WatchVideo("adsLevelUpButton");
  expectPaid(7, 10 * kBonus);
  EXPECT_GT(CountEvents("Level:Level_7"), 0);
}

TEST_F(LevelsTest, ReachingLevelFourAndNoOtherUnlocksTheDailyReward) {
  // Four comes last, so an unlock left over from it cannot explain a panel at the other levels.
  for (const int level : {5, 3, 4}) {
    EnterAtLevel(level - 1);
    LevelUp();
    Wait(21);
    EXPECT_EQ(IsShowing("dailyRewardPanel"), level == 4) << level;
    Quit();
  }
}

TEST_F(LevelsTest, AKillKeepsTheLevelTogetherWithItsBonus) {
  EnterAtLevel(5);
  Economy().updatedRewardAmount = Money();
  LevelUp();
  // The kill follows the tap directly, without a wait, so the level and the coins must both be
  // stored by then.
  KillAndRelaunch();
  EXPECT_EQ(Economy().currentLevel, 6);
  EXPECT_NEAR(Coins(), 125, 0.01);
}

TEST_F(LevelsTest, ShortOfGemsTheShopOpensOverThePanelAndGivesWayToItAgain) {
  EnterAtLevel(5);
  OpenPanel();
  Tap("gemsLevelUpButton");
  Wait(0.5);
  Tap("toShopButton");
  Wait(0.5);
  EXPECT_FALSE(IsShowing("levelUpPanel"));
  Tap("shopPanel/closeButton");
  Wait(0.5);
  // Closing the shop brings the level panel back with its claim still open: the level is
  // unchanged, and the close button needs its delay again.
  EXPECT_TRUE(Economy().isPanelOpen);
  EXPECT_EQ(Economy().currentLevel, 5);
  Wait(1.7);
  Tap("btnCloseLevelUp");
  ExpectClearScreen();
}

TEST_F(LevelsTest, APanelThatClosesOutOfTurnLeavesTheOthersAlone) {
  EnterAtLevel(5);
  OpenPanel();
  // The booster starts while the level panel is on top, and neither that panel nor the open flag
  // may change.
  Economy().ActivateSpeedBooster();
  EXPECT_TRUE(IsShowing("levelUpPanel"));
  EXPECT_TRUE(Economy().isPanelOpen);

  Gui().canShowStore = true;
  Gui().StoreButtonClick();
  // The level panel closes while the shop covers it. Closing the shop must then leave a clear
  // screen and not bring the level panel back.
  Gui().levelUpPanel->ClosePanel();
  Wait(0.5);
  Tap("shopPanel/closeButton");
  Wait(0.5);
  ExpectClearScreen();

  Gui().ShowNotEnoughPanel();
  Wait(0.5);
  Tap("closeButton");
  ExpectClearScreen();
}

TEST_F(LevelsTest, MilestonesThinOutAsTheLevelRises) {
  // Five counts while 105, also a multiple of five, no longer does; 110 counts while 320, also a
  // multiple of ten, does not.
  for (const auto& [level, isMilestone] :
       {std::pair{5, true}, {6, false}, {105, false}, {110, true}, {320, false}}) {
    EnterAtLevel(level - 1);
    Wait(8);
    LevelUp();
    Quit();
    EXPECT_EQ(CountEvents(fmt::format("MultipleLevels:Level_{}", level)) > 0, isMilestone) << level;
  }
}

TEST_F(LevelsTest, WhoLikesTheGameIsAskedForARatingUntilTheyGiveOne) {
  Preset("NotShowAgain", 0);
  // The three claims below are made at levels 6, 7 and 8, so each of them is an occasion to ask
  // and only the time since the last question holds one back.
  Tune("rating_display_1", 6);
  Tune("rating_display_2", 7);
  Tune("rating_display_3", 8);
  EnterAtLevel(6);
  LevelUp();
  Wait(5.5);
  Look("like");
  ExpectTextsFitInEveryLanguage();
  Tap("likeGameButton");
  Wait(1.5);
  Look("rate");
  ExpectTextsFitInEveryLanguage();
  Tap("noRateUsButton");

  LevelUp();
  Wait(5.5);
  EXPECT_FALSE(IsShowing("rateUsPanel")) << "too soon after the last time";
  Wait(120);
  LevelUp();
  Wait(5.5);
  // The second asking goes straight to the rating, without the question whether the player likes
  // the game.
  Tap("rateUsButton");
  EXPECT_EQ(CountEvents("?id="), 1);

  Quit();
  // Returns to the level that raised the question at first, so its absence now comes from the
  // rating given.
  EnterAtLevel(6);
  LevelUp();
  Wait(5.5);
  EXPECT_FALSE(IsShowing("rateUsPanel") || IsShowing("likeGamePanel"));
}

TEST_F(LevelsTest, WhoSaysNoIsNeverAskedAgain) {
  Preset("NotShowAgain", 0);
  EnterAtLevel(10);
  LevelUp();
  Wait(5.5);
  Tap("noLikeGameButton");
  Quit();
  EnterAtLevel(15);
  LevelUp();
  Wait(5.5);
  EXPECT_FALSE(IsShowing("likeGamePanel"));
}

}  // namespace
}  // namespace pelvaro
