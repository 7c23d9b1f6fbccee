/*
 * Plays the game through simulated hours and measures when the ad break's warning appears, when
 * full-screen ads may follow, and what videos pay. The Cadence tests mostly time the policy from
 * one closed ad to the next warning, so their helpers leave the clock exactly where the next
 * measurement begins. A launch with a wiped store counts as the first one, while a plain Start()
 * keeps the store and counts as a later one. The Playing tests run the same policy inside the real
 * game, with panels, rewards and offers around it.
 */
#include "engine/audio/Audio.h"
#include "game/ads/PanelCloseInterstitial.h"
#include "game/ads/RewardButton.h"
#include "game/ads/VeskoAdsManager.h"
#include "game/core/DataManager.h"
#include "game/screens/BasePanel.h"
#include "support/Playing.h"
#include "support/ServicesTest.h"

using namespace engine;
using namespace pelvaro;

namespace {

/// Coming back from any full-screen ad holds the cadence for this long, as coming back to the app does.
constexpr double kReturnWindow = 8;

VeskoAdsManager& Policy() { return *VeskoAdsManager::Instance(); }

class Cadence : public ServicesTest {
 protected:
  // Leaves the clock at the moment the warning appears, so SitThroughTheBreak can follow directly.
  // The limit of 500 s lies above the longest wait measured here, 420 s; beyond it the check fails
  // and the returned time means nothing.
  double SecondsUntilWarning() {
    const double began = Time::Real();
    EXPECT_TRUE(WaitUntil([] { return IsShowing("timerObject"); }, 500));
    return Time::Real() - began;
  }

  // Has to be called just as the warning appears: it checks that the ad is still absent 4.9 s into
  // the five-second countdown, then closes the ad that ends it. The clock then stands at the
  // close, from which the next interval is measured.
  void SitThroughTheBreak() {
    Wait(4.9);
    EXPECT_FALSE(IsShowing("testAd"));
    CloseAd();
  }

  void WatchAVideo() {
    Policy().ShowRewardedVideo({});
    CloseAd();
  }
};

}  // namespace

// Each country runs through a first launch, a break, a video, a closed panel and a second launch,
// in that order, because each measurement starts where the step before it ended.
TEST_F(Cadence, FollowsTheTimingsOfEachTier) {
  struct Tier {
    const char* country;
    double firstLaunch, laterLaunch, interval;
    bool onPanelClose;
  };
  // App-open ads come from AdMob. With its loads never answered, none can show at the second
  // launch and shift the times.
  services.calls["admob.load"].outcome = Outcome::Never;
  for (const Tier& tier : {Tier{"US", 420, 300, 120, false}, Tier{"BR", 240, 180, 90, false},
                           Tier{"IN", 120, 90, 60, true}, Tier{"AQ", 120, 90, 60, true}}) {
    SCOPED_TRACE(tier.country);
    // Without the wipe, the country after this one would start as a later launch and get the
    // shorter initial delay.
    WithStore([](Store& store) { store.DeleteAll(); });
    services.country = tier.country;
    Start();
    EXPECT_NEAR(SecondsUntilWarning(), tier.firstLaunch, 1);
    SitThroughTheBreak();
    EXPECT_NEAR(SecondsUntilWarning(), kReturnWindow + tier.interval, 0.2);
    SitThroughTheBreak();

    // The pause after a video is as long as the interval, and replaces what is left of it.
    Wait(kReturnWindow + 30);
    // For US, 30 s of the 120 s interval are used up here and 90 are left. The warning still comes
    // 8 + 120 = 128 s after the video closes.
    WatchAVideo();
    EXPECT_NEAR(SecondsUntilWarning(), kReturnWindow + tier.interval, 0.2);
    SitThroughTheBreak();

    Wait(1);
    PanelCloseInterstitial::TryShow();
    Frames(3);
    EXPECT_EQ(IsShowing("testAd"), tier.onPanelClose);

    // The store is kept this time, so the delay for later launches applies: 8 + 300 = 308 s for
    // US.
    Start();
    EXPECT_NEAR(SecondsUntilWarning(), kReturnWindow + tier.laterLaunch, 0.2);
  }
}

TEST_F(Cadence, AVideoBeforeTheFirstBreakBringsNoPause) {
  services.country = "IN";
  StartWithAdsLoaded();
  Wait(100);
  WatchAVideo();
  // The first launch's 120 s have run for 108 s, so 12 are left and the warning is due after 8 +
  // 12 = 20 s. A pause brought by the video would make it 8 + 60 = 68 s.
  EXPECT_NEAR(SecondsUntilWarning(), kReturnWindow + 120 - 108, 1);
}

TEST_F(Cadence, TheCrossOpensTheOfferAndClosingItResumesTheCountdown) {
  services.country = "IN";
  StartWithAdsLoaded();
  Policy().RequestAutomaticWarningNow();
  Frames(2);
  EXPECT_EQ(TextOf("secondsText"), "Ads Break 5");
  Wait(2.5);
  ExpectTextsFitInEveryLanguage();
  ASSERT_TRUE(IsShowing("testBanner"));
  Tap("Cross");
  Wait(60);
  EXPECT_FALSE(IsShowing("timerObject"));
  EXPECT_FALSE(IsShowing("testBanner"));
  EXPECT_EQ(Policy().CurrentTimerState(), "paused: Remove Ads panel");
  ExpectTextsFitInEveryLanguage();
  Look("ad-break-offer");

  Tap("RemoveAdsPanel/closeButton");
  Frames(3);
  EXPECT_TRUE(IsShowing("testBanner"));
  // 2.5 of the 5 s had run before the cross was tapped, and the minute behind the panel did not
  // count. The remaining 2.5 s are shown rounded up, as 3.
  EXPECT_EQ(TextOf("secondsText"), "Ads Break 3");
  EXPECT_FALSE(IsShowing("testAd")) << "no panel-close ad while the warning runs";
  Wait(2.6);
  EXPECT_TRUE(IsShowing("testAd"));
  EXPECT_TRUE(Audio::Current().IsPaused());
  CloseAd();
  EXPECT_FALSE(Audio::Current().IsPaused());
  EXPECT_EQ(Events("max", "displayed").back().at("placement"), "LevelComplete");
}

TEST_F(Cadence, ABreakWithNoAdToShowRestartsTheInterval) {
  for (const char* failing : {"max.load", "max.show"}) {
    WithStore([](Store& store) { store.DeleteAll(); });
    Start();
    // Set on the running services, after the launch, so that only what happens from here on fails.
    Live().calls[failing].outcome = Outcome::Fail;
    Wait(8);
    Policy().RequestAutomaticWarningNow();
    Wait(5.2);
    // The bare interval, without the 8 s window, since there was no ad to come back from.
    EXPECT_NEAR(SecondsUntilWarning(), 120, 0.3) << failing;
    // A break that showed nothing must not leave app-open ads held back.
    EXPECT_FALSE(Sdk().pauseAppOpen);
  }
}

TEST_F(Cadence, RemovedAdsStayAwayForGoodButVideosRemain) {
  StartWithAdsLoaded();
  EXPECT_TRUE(IsShowing("testBanner"));
  Policy().RequestAutomaticWarningNow();
  Wait(1);
  DataManager::IsVipClubPurchased.Set(1);
  Sdk().RemoveAllAds();
  // The first pass covers the session of the purchase, the second a fresh launch that knows of it
  // only from the store.
  for (int launch = 0; launch < 2; ++launch) {
    Wait(500);
    Away(60);
    Wait(1);
    EXPECT_EQ(Policy().CurrentTimerState(), "blocked: Remove Ads owned");
    EXPECT_FALSE(IsShowing("testBanner") || IsShowing("timerObject"));
    // The only ad displayed by then is the video watched at the end of the pass before: none in
    // the first pass, one in the second.
    EXPECT_EQ(Count("max", "displayed") + Count("admob", "displayed"), launch);
    WatchAVideo();
    Start();
  }
}

TEST_F(Cadence, NoBreakIsAnnouncedWhenOnlyTheSdkLayerStillRemembersThatAdsWereRemoved) {
  // The game's own purchase flag stays unset, so the policy has to learn of the removal from this
  // key alone.
  WithStore([](Store& store) { store.SetInt("SDK~RemoveAd", 1); });
  StartWithAdsLoaded();
  Policy().RequestAutomaticWarningNow();
  Wait(600);
  EXPECT_EQ(Policy().CurrentTimerState(), "blocked: Remove Ads owned");
  EXPECT_FALSE(IsShowing("timerObject") || IsShowing("testBanner"));
}

TEST_F(Cadence, AppOpenAdsShowOnLaterLaunchesAndOnReturnsThatNoAdCaused) {
  // The closing wait of 10 s outlasts the 8 s return window, so one return cannot suppress the ad
  // of the next.
  const auto returnShowsAd = [&](double secondsAway) {
    Away(secondsAway);
    Frames(4);
    const bool shows = IsShowing("testAd");
    if (shows) CloseAd();
    Wait(10);
    return shows;
  };
  StartWithAdsLoaded();
  EXPECT_EQ(Count("admob", "displayed"), 0) << "never on the first launch";
  EXPECT_FALSE(returnShowsAd(0.4));
  EXPECT_TRUE(returnShowsAd(0.6));
  // A tap on the banner excuses just the next return from showing an ad; the one after it shows
  // one again.
  Tap("testBanner");
  EXPECT_FALSE(returnShowsAd(30));
  EXPECT_TRUE(returnShowsAd(30));
  EXPECT_FALSE(returnShowsAd(4 * 3600)) << "the ad has expired";

  Start();
  Wait(30);
  EXPECT_TRUE(IsShowing("testAd"));
  CloseAd();
  Wait(0.8);
  EXPECT_EQ(Policy().CurrentTimerState(), "paused: full-screen ad or purchase active");
  Wait(0.3);
  EXPECT_EQ(Policy().CurrentTimerState(), "waiting: session initial delay");

  // The ad arrives after 9 s, one second too late for the launch, and must not pop up afterwards
  // although it is loaded.
  services.calls["admob.load"].delay = 9;
  Start();
  Wait(12);
  EXPECT_FALSE(IsShowing("testAd")) << "a launch waits only 8 s for its ad";
}

TEST_F(Playing, AnOpenPanelHoldsTheWarningAndClosingOneBringsAnAdWhereThatIsTuned) {
  automaticAds = true;
  scriptServices = [](ServicesConfig& config) { config.country = "IN"; };
  EnterGame();
  WaitForVideo();
  auto& panel = Scenes::Root().AddChild("panel").SetActive(false).Add<BasePanel>();

  Policy().RequestAutomaticWarningNow();
  Wait(1.5);
  Gui().ShowPopUp(panel);
  Wait(30);
  EXPECT_FALSE(IsShowing("timerObject"));
  panel.ClosePanel();
  Frames(3);
  // The warning had run for 1.5 s before the panel held it, so 3.5 s are left, shown as 4.
  EXPECT_EQ(TextOf("secondsText"), "Ads Break 4");

  // Takes the warning away, as closing a panel brings no ad while one is running.
  Policy().ResetTimer();
  Gui().ShowPopUp(panel);
  panel.ClosePanel();
  Frames(3);
  EXPECT_TRUE(IsShowing("testAd"));
  EXPECT_EQ(
      CountEvents(R"("event":"displayed","params":{"unit":"local-interstitial","placement":"ClosePanel"})"),
      1);
}

TEST_F(Playing, AVideoPaysWhenItClosesAndCannotBeClosedEarly) {
  EnterGame();
  WaitForVideo();
  auto& button = Scenes::Root().AddChild("offer").Add<RewardButton>();
  button.myRewardType = RewardType::FreeGems;
  const int gemsBefore = Gems();
  button.WatchRewardedVideo();
  // The button goes while its video plays, so the reward must not depend on the button still being
  // there.
  button.Owner().Destroy();

  Wait(2.9);
  EXPECT_FALSE(TryTap("closeAdButton"));
  ExpectTextsFitInEveryLanguage();
  // By now the video has played to its end, yet the gems wait for the close.
  Wait(5);
  EXPECT_EQ(Gems(), gemsBefore);
  ExpectTextsFitInEveryLanguage();
  Tap("closeAdButton");
  Wait(5);
  EXPECT_EQ(Gems(), gemsBefore + 15);
  EXPECT_EQ(CountEvents(R"("event":"ad_rewarded_shown","params":{"placement":"free gems"})"), 1);
  EXPECT_EQ(CountEvents(":FreeGems:RV"), 2);
}

TEST_F(Playing, ATapThatFindsNoVideoPaysNothingAndSaysSo) {
  Tune("is_offline_earning_active", 1);
  EnterGame();
  // The second absence is the first that pays, and its offer opens before the videos have loaded.
  Relaunch(3600);
  Relaunch(3600);
  Wait(2);

  Tap("adsOfflineButton");
  Wait(1);
  Look("noVideo");
  EXPECT_TRUE(IsShowing("noVideoNotice"));
  ExpectTextsFitInEveryLanguage();
  Wait(2);
  EXPECT_FALSE(IsShowing("noVideoNotice"));
  EXPECT_EQ(CountEvents("ad_rewarded_shown"), 0);

  // The offer outlives the failed tap, and the same button pays once a video has loaded.
  WatchVideo("adsOfflineButton");
  EXPECT_FALSE(IsShowing("noVideoNotice"));
  EXPECT_EQ(CountEvents("ad_rewarded_shown"), 1);
}

TEST_F(Playing, EachUpgradeCanBeHadForAVideo) {
  EnterGame();
  for (const char* line : {"Count", "Speed", "Earning"}) {
    WaitForVideo();
    SetCoins(0);
    const std::string button = fmt::format("rv{}Button", line);
    const std::string levelText = fmt::format("employee{}LevelText", line);
    ASSERT_TRUE(WaitUntil([&] {
      // Repeated at each poll, so that coins coming in during the wait cannot make the upgrade
      // affordable and change what is offered.
      SetCoins(0);
      return IsShowing(button);
    }));
    const std::string before = TextOf(levelText);
    WatchVideo(button);
    EXPECT_NE(TextOf(levelText), before) << line;
  }
}
