/*
 * Plays the bonus buttons and the double earnings from the player's side, by tapping, watching
 * videos and letting game time pass, and then reads the economy to see what took effect. Settings
 * are tuned before the game is entered or relaunched, and most steps wait on what is visible on
 * screen. The expected times build on each other, so an extra wait in a test shifts the figures
 * after it.
 */
#include "game/offers/vip/VipSubscriptionManager.h"
#include "game/progression/bonuses/PermanentEarningBonus.h"
#include "game/progression/bonuses/PermanentEarningTimer.h"
#include "game/progression/levels/PrestigePanel.h"
#include "game/world/layers/LayerScript.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

class BonusesTest : public Playing {
 protected:
  // Sets one switch to 1 and the other two to 0, so the button that shows is known in advance. A
  // kind outside the list turns all three off.
  void OfferOnly(const std::string& kind) {
    for (const char* other : {"golden", "speed", "super"}) Tune(std::string("bonus_") + other, other == kind);
  }

  /// The game time at which it showed.
  double WaitFor(const char* name, double limit = 200) {
    // A timeout records a failure but does not stop the test: the time returned is then just the
    // moment of giving up.
    EXPECT_TRUE(WaitUntil([&] { return IsShowing(name); }, limit)) << name;
    return Time::Scaled();
  }

  void TakeDoubleEarnings() {
    WaitFor("permanentEarningButton");
    Wait(0.4);
    WatchVideo("permanentEarningButton");
  }

  static int SecondsLeft() { return PermanentEarningBonus::Instance()->timer->SecondsLeft(); }
};

TEST_F(BonusesTest, EachButtonLeadsThroughItsPopupToItsBonus) {
  struct Case {
    const char* kind;
    const char* button;
    const char* video;
    bool (*isRunning)();
  };
  // Lambdas without captures convert to the plain function pointer in Case, so each check must
  // reach its state through globals.
  for (const Case& c :
       {Case{"speed", "speedBoosterButton", "adsSuperBoosterButton", [] { return Economy().tempBooster; }},
        {"golden", "goldenBoosterButton", "adsGoldenBoosterButton",
         [] { return std::ranges::any_of(Scenes::FindAll<LayerScript>(true), &LayerScript::IsGolden); }},
        {"super", "superBulldozerButton", "adsSuperBulldozerBoosterButton",
         [] { return IsShowing("superBulldozer"); }}}) {
    OfferOnly(c.kind);
    EnterGame();
    WaitFor(c.button);
    Wait(4);
    Look(std::string("bonus-button-") + c.kind);
    ExpectTextsFitInEveryLanguage();
    Tap(c.button);
    Wait(0.5);
    Look(std::string("bonus-") + c.kind);
    ExpectTextsFitInEveryLanguage();
    // Opening the popup must not start the bonus; that is left to the video.
    EXPECT_FALSE(c.isRunning()) << c.kind;
    WatchVideo(c.video);
    EXPECT_TRUE(c.isRunning()) << c.kind;
    EXPECT_FALSE(Economy().isPanelOpen || IsShowing(c.button));
    Quit();
  }
}

TEST_F(BonusesTest, ButtonsKeepTheirIntervalWhichIsLongerForASubscriber) {
  OfferOnly("speed");
  EnterGame();
  const double first = WaitFor("speedBoosterButton");
  // The expected times are 75, then 75 + 45 = 120, then 120 + 105 = 225 for the subscriber. Each
  // interval counts from one showing to the next.
  EXPECT_NEAR(first, 75, 0.1);
  Wait(15.1);
  EXPECT_FALSE(IsShowing("speedBoosterButton"));
  EXPECT_NEAR(WaitFor("speedBoosterButton"), first + 45, 0.1);
  Gui().vipManager->ActiveSubscriptionOffer();
  // Steps past the button still on screen; without this the next WaitFor would return at once with
  // the old showing.
  Wait(15.1);
  EXPECT_NEAR(WaitFor("speedBoosterButton"), first + 45 + 105, 0.1);
  Wait(0.4);
  Tap("speedBoosterButton");
  Wait(0.4);
  // The subscriber's button starts the booster with no video.
  Tap("vipSuperBoosterButton");
  EXPECT_TRUE(Economy().tempBooster);
  EXPECT_FALSE(IsShowing("permanentEarningButton"));
}

TEST_F(BonusesTest, ButtonsComeAgainAfterAPrestigeWheneverItIsTaken) {
  OfferOnly("speed");
  EnterGame();
  // The text only labels the trace. The second moment comes about because the first pass ends with
  // its button showing.
  for (const char* moment : {"before the first button", "while one shows"}) {
    SCOPED_TRACE(moment);
    PrestigePanel::LoadResetScene();
    Wait(1);
    WaitFor("speedBoosterButton");
  }
}

TEST_F(BonusesTest, NothingIsOfferedWithoutAVideo) {
  OfferOnly("speed");
  Launch("GamePlayNew");
  // The 90 seconds reach past the 75 at which a first button is due when there is a video.
  EXPECT_FALSE(
      WaitUntil([] { return IsShowing("bonusesPanel/icon") || IsShowing("permanentEarningButton"); }, 90));
}

TEST_F(BonusesTest, DoubleEarningsAreExtendedOnceAndRunOnWhileClosed) {
  EnterGame();
  TakeDoubleEarnings();
  EXPECT_EQ(Economy().permanentEarningFactor, 2);
  EXPECT_NEAR(SecondsLeft(), 300, 1);
  WaitFor("permanentEarningButton");
  Wait(1);
  Look("double-earnings");
  ExpectTextsFitInEveryLanguage();
  EXPECT_EQ(TextOf("permanentBoosterTimer"), "Add 15min");
  const int before = SecondsLeft();
  TakeDoubleEarnings();
  // The first video gives 300 seconds and the second adds 900. The 3 stands for the time that
  // passes while the button is tapped and the video watched, and the tolerance of 4 covers its
  // spread.
  EXPECT_NEAR(SecondsLeft(), before + 900 - 3, 4);
  Wait(20);
  EXPECT_FALSE(IsShowing("permanentEarningButton"));

  const int left = SecondsLeft();
  KillAndRelaunch(600);
  EXPECT_EQ(Economy().permanentEarningFactor, 2);
  EXPECT_NEAR(SecondsLeft(), left - 600 - 3, 4);
  // Only about left - 600 seconds remain by now, so an absence of the full length surely outlasts
  // them.
  Away(left);
  Wait(1);
  EXPECT_EQ(Economy().permanentEarningFactor, 1);
  EXPECT_FALSE(IsShowing("permanentEarningTimerImage"));
  WaitFor("permanentEarningButton");
  EXPECT_EQ(TextOf("permanentBoosterTimer"), "For 5min");
  ExpectTextsFitInEveryLanguage();
}

TEST_F(BonusesTest, TheDailyGiftStartsOrLengthensThemAndTheirEndSparesASubscriber) {
  EnterGame();
  PermanentEarningBonus::Instance()->DailyRewardedToUser();
  EXPECT_EQ(Economy().permanentEarningFactor, 2);
  Wait(10);
  PermanentEarningBonus::Instance()->DailyRewardedToUser();
  // Two gifts of 300 seconds less the 10 waited between them make 590: the second adds to the rest
  // and does not replace it.
  EXPECT_NEAR(SecondsLeft(), 590, 1);

  Gui().vipManager->ActiveSubscriptionOffer();
  // Outlasts the 590 seconds left. The boost itself ends, yet the factor stays at 2 because the
  // subscription holds it there.
  Relaunch(600);
  EXPECT_FALSE(Economy().isEarningBoostEnable);
  EXPECT_EQ(Economy().permanentEarningFactor, 2);
}

TEST_F(BonusesTest, QuickTapsOnTheGroundBuildUpABoostThatAPauseEnds) {
  const Vec2 ground{300, 520};
  Tune("is_tap_gradual", 1);
  EnterGame();
  // Each tap adds 0.2 to the factor, and the repeated 2.2 shows the ceiling. Gaps of half a second
  // keep the build-up alive, while the 0.82 seconds waited afterwards end it, so the next tap
  // begins at 1.2 again.
  for (const float factor : {1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.2f}) {
    Wait(0.5);
    Tap(ground);
    EXPECT_FLOAT_EQ(Economy().boostFactor, factor);
  }
  Wait(0.12);
  Look("tap-boost");
  Wait(0.7);
  EXPECT_EQ(Economy().currentSpeed, Economy().employeeSpeed);
  EXPECT_FALSE(Economy().isTap);
  Tap(ground);
  EXPECT_FLOAT_EQ(Economy().boostFactor, 1.2f);

  Tune("is_tap_gradual", 0);
  // With the gradual mode off, a single tap gives the full 2 at once, and it is gone 0.6 seconds
  // later.
  Relaunch();
  Tap(ground);
  EXPECT_EQ(Economy().boostFactor, 2);
  Wait(0.6);
  EXPECT_EQ(Economy().boostFactor, 1);
}

}  // namespace
}  // namespace pelvaro
