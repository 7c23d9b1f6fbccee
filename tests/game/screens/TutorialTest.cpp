/*
 * Leads a new player through the five guides, in full, interrupted, shortened and by the bot.
 * AwaitGuide waits until a step's guide shows, Follow does what that guide asks for, and
 * ExpectOver checks the state once the last step is done. The step number ties them together, as
 * it picks both the guide's name and the action. Tests that need a later step preset the stored
 * progress before entering the game.
 */
#include "game/core/SharedKeys.h"
#include "game/core/SoundManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GameTutorial.h"
#include "playtest/Bot.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

// Indexed by the step constants of GameTutorial, so the order must match theirs and there must be
// a name for each of the kStepCount steps.
constexpr const char* kGuides[] = {"hireTutorial", "tapTapTutorial", "levelUpTutorial", "superBonusTutorial",
                                   "profitDoubleTutorial"};

class TutorialTest : public Playing {
 protected:
  TutorialTest() {
    Preset("IsTutorialCompleted", 0);
    Tune("is_Limited_offer_active", 1);
    Tune("is_tap_gradual", 1);
  }

  void AwaitGuide(int step) {
    ASSERT_TRUE(WaitUntil([&] { return IsShowing(kGuides[step]); }, 12)) << kGuides[step];
    Wait(0.5);
  }

  void Follow(int step) {
    switch (step) {
      case GameTutorial::kHire: return Tap("hireButton");
      case GameTutorial::kTap:
        for (int tap = 0; tap < 10; ++tap) {
          // The guide must still show before each of the ten taps, so it may not leave before the
          // tenth.
          EXPECT_TRUE(IsShowing("tapTapTutorial"));
          Tap(Vec2{270, 500});
        }
        return;
      case GameTutorial::kLevelUp:
        Tap("levelButton");
        Wait(1.7);
        return Tap("btnCloseLevelUp");
      // This step takes two taps: the first opens a popup, and the guide's hand must be in sight
      // there too before the free button is tapped.
      case GameTutorial::kSuperBonus:
        Tap("superBulldozerButton");
        Wait(0.5);
        Look("tutorial-super-popup");
        ExpectGuideHandsInSight();
        return Tap("superActivateFreeButton");
      default: return Tap("profitFreeButton");
    }
  }

  void ExpectOver() {
    // Leaves time for a guide that wrongly comes back, and for the music to return to its full
    // volume.
    Wait(8);
    EXPECT_TRUE(keys::IsTutorialCompleted.IsOn());
    for (const char* guide : kGuides) EXPECT_FALSE(IsShowing(guide)) << guide;
    EXPECT_FALSE(Economy().isPanelOpen);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->backGroundSound->Volume(), SoundManager::kMusicVolume);
    // Exactly one, so a completion reported again after a relaunch fails as well.
    EXPECT_EQ(CountEvents("log_tutorial_completed"), 1);
  }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughAllFiveSteps) {
  EnterGame();
  Wait(2);
  // The welcome cannot be skipped at 2 seconds, but can at 3.
  EXPECT_FALSE(IsShowing("skipButton"));
  Wait(1);
  Look("tutorial-welcome");
  ExpectTextsFitInEveryLanguage();
  Tap("skipButton");

  for (int step = 0; step < GameTutorial::kStepCount; ++step) {
    SCOPED_TRACE(kGuides[step]);
    AwaitGuide(step);
    ASSERT_TRUE(WaitUntil([] { return IsShowing("testBanner"); }, 20));
    Look(fmt::format("tutorial-{}", step));
    ExpectTextsFitInEveryLanguage();
    ExpectGuideHandsInSight();
    // The coins button may be reached during the tapping step alone; in the other four the guide
    // keeps it out of reach.
    EXPECT_EQ(Reach("coinsButton").has_value(), step == GameTutorial::kTap) << step;
    Follow(step);
  }
  EXPECT_EQ(Economy().totalEmployeesUnlocked, 2);
  EXPECT_EQ(Economy().currentLevel, 1);
  EXPECT_EQ(Economy().permanentEarningFactor, 2);
  // The doubled profit runs for two minutes, and the first second has already begun.
  EXPECT_EQ(TextOf("permanentEarningTimerImage/timerText"), "01:59s");
  ExpectOver();
  Quit();
  // Read after quitting, so the value is the one that was saved and not one held in memory.
  WithStore([](Store& store) { EXPECT_EQ(store.GetInt("IsDailyRewardAvailable"), 1); });
}

TEST_F(TutorialTest, TheWelcomeEndsWithTheMusicUpAndTheOfferAtHandWhenTheHireGuideCameDuringIt) {
  EnterGame();
  // The guide's own active flag is asked for, since here it comes up while the welcome panel is
  // still showing.
  ASSERT_TRUE(WaitUntil([] { return GameTutorial::Instance()->hireTutorial->IsActiveSelf(); }, 5));
  ASSERT_TRUE(IsShowing("welcomePanel"));
  EXPECT_FALSE(IsShowing("limitedOfferBtn"));
  Wait(8);
  EXPECT_FALSE(IsShowing("welcomePanel"));
  EXPECT_TRUE(IsShowing("hireTutorial"));
  // The offer button was held back during the welcome and must be there once it ends, even with a
  // guide already waiting.
  EXPECT_TRUE(IsShowing("limitedOfferBtn"));
  EXPECT_FLOAT_EQ(SoundManager::Instance()->backGroundSound->Volume(), SoundManager::kMusicVolume);
  EXPECT_EQ(GameTutorial::IsWelcomeTutorialCompleted.Get(), 1);
  Look("tutorial-hire-after-welcome");
}

TEST_F(TutorialTest, EveryStepIsTakenUpAgainAfterAQuitOrAKill) {
  Tune("is_Limited_offer_active", 0);
  EnterGame();
  for (int step = 0; step < GameTutorial::kStepCount; ++step) {
    AwaitGuide(step);
    // A kill and then an ordinary relaunch both have to lead back to the same step, as progress
    // moves on only through Follow.
    KillAndRelaunch();
    AwaitGuide(step);
    Relaunch();
    AwaitGuide(step);
    Follow(step);
  }
  ExpectOver();
}

TEST_F(TutorialTest, WithoutTheGiftsItEndsAtTheLevelUp) {
  Tune("is_free_guide_bonuses", 0);
  EnterGame();
  // With the free bonuses off, the level-up is the last step, so the loop includes it and the two
  // gift guides must not appear.
  for (int step = 0; step <= GameTutorial::kLevelUp; ++step) {
    AwaitGuide(step);
    Follow(step);
  }
  ExpectOver();
}

TEST_F(TutorialTest, AGuideOutlastsTheBonusIntervalAndStandsBackForAPanel) {
  Preset("IsWelcomeTutorialCompleted", 1);
  // Progress 3 stands for the first three steps being done, so the super bonus guide comes next.
  Preset("TutorialCompleteIndex", 3);
  EnterGame();
  AwaitGuide(GameTutorial::kSuperBonus);
  // A long stay on the step must not take the guide or its bonus button away.
  Wait(200);
  Gui().StoreButtonClick();
  Wait(0.5);
  Tap("shopPanel/closeButton");
  Wait(0.5);
  // Once the shop is closed the guide's button must work again.
  Follow(GameTutorial::kSuperBonus);
  AwaitGuide(GameTutorial::kProfitDouble);
}

TEST_F(TutorialTest, AGuideThatClosesTheShopLeavesThePopupOverItWithinReach) {
  Preset("IsWelcomeTutorialCompleted", 1);
  Preset("TutorialCompleteIndex", 3);
  EnterGame();
  // The shop opens first and the limited offer is then opened from within it, which stacks a popup
  // over the shop.
  for (const char* name : {"storeButton", "limitedOfferShopButton"}) {
    Tap(name);
    Wait(0.5);
  }
  Wait(8);
  // The guide has had 8 seconds to close the shop underneath. This tap fails if the popup was left
  // where it cannot be reached.
  Tap("limitedOfferPanel/closeButton");
  AwaitGuide(GameTutorial::kSuperBonus);
  Follow(GameTutorial::kSuperBonus);
}

TEST_F(TutorialTest, TheBotFollowsItAndClaimsLevelUps) {
  EnterGame();
  Autoplay(*this, 120);
  EXPECT_TRUE(keys::IsTutorialCompleted.IsOn());
  EXPECT_GE(Economy().currentLevel, 3);
}

}  // namespace
}  // namespace pelvaro
