/*
 * Plays the older ad managers inside their own scene and checks which network serves a video, when
 * interstitials and app-open ads come, and what is reported to the analytics services. Tests enter
 * the game first, then raise the level if they need interstitials, since the level is set on the
 * running game. The last test taps through a separate scene of buttons, checking what each one
 * opens, closes and logs.
 */
#include "game/ads/legacy/AdsManager.h"
#include "game/ads/legacy/GoogleAdManager.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "support/ServicesTest.h"

namespace pelvaro {
namespace {

using namespace engine;

class LegacyAds : public ServicesTest {
 protected:
  // Stored before any launch, so that EnterGame reaches the main scene without the intro or the
  // tutorials in the way.
  LegacyAds() {
    WithStore([](Store& store) {
      for (const char* key : {"IsIntroCompleted", "IsTutorialCompleted", "IsGemGuideTutorialDone"})
        store.SetInt(key, 1);
    });
  }

  // Closes whatever panels greet the player and then forgets the events so far, so counts in the
  // tests begin at zero. A failed assertion here leaves only this helper; the test itself goes on.
  void EnterGame() {
    Launch("LegacyAdsScene");
    ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "GamePlayNew"; }));
    Wait(4);
    while (TryTap("closeButton")) Frames();
    ForgetEvents();
  }

  static AdsManager& Manager() { return *AdsManager::Instance(); }
  // Interstitials are tied to this level. Needs a running game, so it has to follow EnterGame.
  static void ReachTheLevelOfAds() {
    GameManager::Instance()->currentLevel = Preferences::Instance().interstitial_first_level;
  }

  /// Watches the video for a profit upgrade, and answers whether it paid exactly one.
  bool WatchForProfit() {
    // Puts the upgrade out of reach of the player's money, so that it can be had only for a video.
    GameManager::Instance()->currentEarningUpgradePrice = Money(1e30);
    WaitUntil([] { return IsShowing("rvEarningButton"); });
    const int level = GameManager::Instance()->earningIndex;
    Tap("rvEarningButton");
    // Without a video nothing is closed and the level stays as it was, so the answer is false.
    if (IsShowing("testAd") || WaitUntil([] { return IsShowing("testAd"); }, 1)) CloseAd();
    Wait(3);
    // A reward paid twice would raise the level by two and also answer false.
    return GameManager::Instance()->earningIndex == level + 1;
  }
};

TEST_F(LegacyAds, AVideoComesFromTheNetworkThatPaidMoreAndPaysOnce) {
  EnterGame();
  EXPECT_TRUE(IsShowing("legacy-admob-banner"));
  EXPECT_FALSE(IsShowing("legacy-max-banner"));

  // With both revenues equal, Max is the one that serves the video.
  Manager().rVRevenue.adMob = Manager().rVRevenue.max;
  EXPECT_TRUE(WatchForProfit());
  EXPECT_EQ(Count("max", "displayed"), 1);
  for (const char* event : {"first_rewarded", "log_fs_rv_event", "ad_impression_max", "ad_impression",
                            "purchase_hybrid", "ad_impression_excluded"}) {
    EXPECT_EQ(Count("firebase", event), 1) << event;
  }
  EXPECT_EQ(Count("facebook", "fb_mobile_purchase"), 1);
  EXPECT_EQ(Count("mintegral", "revenue"), 1);
  EXPECT_EQ(Events("appmetrica", "video_ads_started").at(0).at("placement"), "Profit");

  // Now AdMob has the higher revenue, and the next video comes from there.
  Manager().rVRevenue.adMob = 1;
  EXPECT_TRUE(WatchForProfit());
  EXPECT_EQ(Count("admob", "displayed"), 1);
  EXPECT_EQ(Count("firebase", "admob_high_rv"), 1);
  EXPECT_FLOAT_EQ(Store::Current().GetFloat("RvAdmobRevenue"), 0.012f);
  // Counts the videos of both networks together.
  EXPECT_EQ(Store::Current().GetInt("rewarded_count"), 2);
}

TEST_F(LegacyAds, AnInterstitialFollowsEachPauseAfterItsWarning) {
  EnterGame();
  ReachTheLevelOfAds();
  for (int count = 1; count <= 2; ++count) {
    // Stops a second before the pause ends and then allows two, so the warning may be off by one
    // second either way. The second round measures the same pause again from the close of the
    // first ad.
    Wait(Preferences::Instance().inter_pause_after_RV - 1);
    EXPECT_FALSE(IsShowing("adsTimer"));
    ASSERT_TRUE(WaitUntil([] { return IsShowing("adsTimer"); }, 2));
    Wait(1.5);
    // 1.5 of 5 s have passed; the remaining 3.5 are shown as 4.
    EXPECT_EQ(TextOf("teaTimeText"), "Tea Time in 4s");
    Look("legacy");
    CloseAd();
    EXPECT_FALSE(IsShowing("adsTimer"));
    EXPECT_EQ(Count("firebase", fmt::format("inter_count_{}", count)), 1);
  }
  // Still one after two interstitials, unlike the numbered events, which go up with each.
  EXPECT_EQ(Count("firebase", "first_interstitial"), 1);
}

TEST_F(LegacyAds, AdMobStandsInForALoadThatTakesTenSeconds) {
  services.calls["max.load"].outcome = Outcome::Never;
  EnterGame();
  ReachTheLevelOfAds();
  Wait(9.9);
  EXPECT_FALSE(IsShowing("adsTimer"));
  Wait(0.2);
  CloseAd();
  EXPECT_EQ(Count("firebase", "ad_impression_admob"), 1);
  EXPECT_TRUE(WatchForProfit());
}

TEST_F(LegacyAds, AnAppOpenAdNeedsTheStoredPermissionAndWaitsOutItsCountdownAndExpires) {
  const auto returnShowsAnAd = [this](double away) {
    Away(away);
    // Gives the ad half a second to appear and closes it, so that the next return starts with a
    // clear screen.
    const bool shown = WaitUntil([] { return IsShowing("testAd"); }, 0.5);
    if (shown) CloseAd();
    return shown;
  };
  EnterGame();
  Wait(30);
  EXPECT_FALSE(returnShowsAnAd(60));
  // The permission is written between two sessions, so that the next launch finds it in the store.
  Quit();
  WithStore([](Store& store) {
    EXPECT_EQ(store.GetInt("AppOpenAllowed"), 0) << "only the packs write it";
    store.SetInt("AppOpenAllowed", 1);
  });

  EnterGame();
  // Permitted now, but the countdown that began with the session is still running.
  EXPECT_FALSE(returnShowsAnAd(60));
  Wait(30);
  EXPECT_TRUE(returnShowsAnAd(60));
  // Outlasts the countdown, which leaves the ad's age after four hours as the reason that none
  // shows.
  Wait(31);
  EXPECT_FALSE(returnShowsAnAd(4 * 3600));
  EXPECT_TRUE(Log::Contains("App open ad is not ready yet."));
}

TEST_F(LegacyAds, NetworksThatFailEveryLoadDisableTheButtonsAndPileNothingUp) {
  services.calls["max.load"].outcome = services.calls["admob.load"].outcome = Outcome::Fail;
  EnterGame();
  ReachTheLevelOfAds();
  const auto loadsInAMinute = [this] {
    ForgetEvents();
    Wait(60);
    return Count("max", "load") + Count("admob", "load");
  };
  // Lets the retries settle into their steady pace before it is measured.
  Wait(150);
  // The loads are counted first, so the number of jobs is taken at the end of that minute.
  const int loads = loadsInAMinute(), jobs = Scheduler::JobCount();
  Wait(300);
  // Allows less than a tenth more: after 20 loads a minute, 21 pass and 22 do not. A first minute
  // without loads would fail too, so the retries must not have stopped.
  EXPECT_LT(loadsInAMinute(), loads * 11 / 10);
  EXPECT_LT(Scheduler::JobCount(), jobs + 30);
  EXPECT_FALSE(WatchForProfit());
}

TEST_F(LegacyAds, APlayerWithoutAdsStillGetsVideos) {
  WithStore([](Store& store) { store.SetInt("RemoveAds", 1); });
  EnterGame();
  ReachTheLevelOfAds();
  // Keeps looking for the whole 200 s, so an ad that came and went in between would be noticed as
  // well.
  EXPECT_FALSE(WaitUntil([] { return IsShowing("testAd") || IsShowing("testBanner"); }, 200));
  EXPECT_TRUE(WatchForProfit());
}

class SdkTestScene : public ServicesTest {};

TEST_F(SdkTestScene, EveryButtonDoesItsJob) {
  Launch("SdkTestScene");
  Wait(8);
  Look("sdk-test");
  EXPECT_THAT(TextFaults(), testing::IsEmpty());

  // One button, what it brings up and what puts that away again. A step without a log text is
  // checked by sight alone.
  struct Step {
    const char* button;
    const char* shows;
    const char* closedBy;
    const char* logs = "";
  };
  const char* afterBreak = "CallBack received after Interstitial Ad";
  const char* afterVideo = "callBack received after Rewarded Earned";
  for (const auto& [button, shows, closedBy, logs] : {
           Step{"ShowInterstitial", "testAd", "closeAdButton", afterBreak},
           {"ShowInterstitialAdMob", "testAd", "closeAdButton", afterBreak},
           {"ShowInterstitialAdMobIfNoMax", "testAd", "closeAdButton", afterBreak},
           {"ShowRewarded", "testAd", "closeAdButton", afterVideo},
           {"ShowRewardedAdmob", "testAd", "closeAdButton", afterVideo},
           {"ShowRewardedAdMobIfNoMax", "testAd", "closeAdButton", afterVideo},
           {"ShowRateUs", "testReviewDialog", "notNowButton"},
           {"ShowMaxDebugger", "testUnitList", "closeListButton"},
           {"adInspectorButton", "testUnitList", "closeListButton"},
           {"ShowPrivacyPolicy", "PrivacyPolicy", "closeButton"},
           {"ShowMRecAd", "testRectangle", "HideMRecAd"},
           {"ShowBannerAd", "testBanner", "HideBannerAd"},
       }) {
    SCOPED_TRACE(button);
    const int linesBefore = Log::LineCount();
    Tap(button);
    // Covers the playback of a rewarded video, whose close button is held back until the reward.
    Wait(3.5);
    EXPECT_TRUE(IsShowing(shows));
    Tap(closedBy);
    Wait(1);
    EXPECT_FALSE(IsShowing(shows));
    const auto lines = Log::Recent();
    // Looks only at the lines written since the tap, the last ones of the log, because several
    // steps expect the same text and an earlier one would satisfy them.
    EXPECT_TRUE(!*logs || std::any_of(lines.end() - (Log::LineCount() - linesBefore), lines.end(),
                                      [&](const Log::Line& line) { return line.text.ends_with(logs); }));
  }

  ForgetEvents();
  Tap("GameStartAnalytics");
  // The events were forgotten just before, so whatever the file holds was written by this tap.
  EXPECT_GT(std::filesystem::file_size(dataFolder.Path() + "/events.jsonl"), 0u);
  Tap("CoinPackCallback");
  EXPECT_EQ(TextOf("coinText"), "50");
  Tap("RemoveAdCallback");
  EXPECT_FALSE(Sdk().IsInterstitialAdAvailable());
}

}  // namespace
}  // namespace pelvaro
