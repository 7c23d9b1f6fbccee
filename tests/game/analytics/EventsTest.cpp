/*
 * Checks which analytics events reach each simulated service, in what form and how often. Changes
 * to the services configuration take effect with the next start, while Live changes them for the
 * game that is running. The cases then log events, show ads or register impressions, and compare
 * what each service recorded. Several span two launches, since install marks and revenue windows
 * are kept in the store.
 */
#include "game/analytics/AnalyticEvents.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/analytics/ziruva/ZiruvaTracker.h"
#include "support/ServicesTest.h"

using namespace engine;
using namespace pelvaro;
using namespace testing;
using nlohmann::json;

namespace {

class Analytics : public ServicesTest {
 protected:
  /// The "ad" events of GameAnalytics with that action.
  std::vector<json> AdEvents(const char* action) const {
    auto events = Events("gameanalytics", "ad");
    std::erase_if(events, [&](const json& event) { return event.at("action") != action; });
    return events;
  }

  static void Impressions(int count, double revenue) {
    for (int i = 0; i < count; ++i) ZiruvaTracker::RegisterImpression(revenue, true);
  }
};

// Matches exactly one event with exactly these parameters, so a duplicate or an extra member fails
// too.
auto IsJust(const char* params) { return ElementsAre(json::parse(params)); }

}  // namespace

TEST_F(Analytics, TheHubSendsAnEventToEachServiceInItsOwnForm) {
  StartWithAdsLoaded();
  // One call, four forms: Firebase gets underscores for the spaces and the colon, ByteBrew keeps
  // the name but calls the parameter "value", and the last argument is the key that finds the
  // Adjust token.
  UniversalAnalyticsManager::LogCustomEvent("Building Complete:Building_3", "size", "big",
                                            "Building Complete 3");
  EXPECT_THAT(Events("firebase", "Building_Complete_Building_3"), IsJust(R"({"size": "big"})"));
  EXPECT_THAT(Events("bytebrew", "Building Complete:Building_3"), IsJust(R"({"value": "big"})"));
  EXPECT_EQ(Count("gameanalytics", "Building Complete:Building_3"), 1);
  EXPECT_EQ(Count("adjust", "bld003"), 1);

  Live().calls["firebase.send"].outcome = Outcome::Fail;
  // This key has no Adjust token, so besides the failing Firebase call the missing token must be
  // logged.
  UniversalAnalyticsManager::LogCustomEvent("Late", "", "", "Building Complete 32");
  EXPECT_EQ(Count("gameanalytics", "Late"), 1) << "one failing service does not stop the others";
  EXPECT_TRUE(Log::Contains("Missing Adjust event token for key: Building Complete 32"));
}

TEST_F(Analytics, InstallEventsGoOnceAndSessionEventsWithEveryVisit) {
  services.calls["admob.load"].outcome = Outcome::Never;
  // Each launch is one visit and the return from Away another, so two launches make four sessions.
  // Install events must not repeat in the second.
  for (int launch = 0; launch < 2; ++launch) {
    StartWithAdsLoaded();
    AnalyticEvents::Log_world_join_getEvent("GamePlayNew");
    AnalyticEvents::Log_Tutorial_Started_getEvent();
    Away(60);
  }
  // The last session ends with the game, so the quit has to come before the counting.
  Quit();
  EXPECT_EQ(Count("bytebrew", "Game Install"), 1);
  EXPECT_EQ(Count("gameanalytics", "game:install"), 1);
  EXPECT_EQ(Count("firebase", "log_scene_join_getEvent"), 1);
  EXPECT_EQ(Count("firebase", "log_tutorial_started"), 1);
  EXPECT_EQ(Count("firebase", "Internet"), 2);
  EXPECT_EQ(Count("gameanalytics", "session:start"), 4);
  EXPECT_EQ(Count("gameanalytics", "session:end"), 4);
}

TEST_F(Analytics, PlayTimeIsReportedEveryTwoMinutes) {
  Start();
  // Reports fall due at 120, 240 and 360 seconds. The five seconds over leave room for the third,
  // well before a fourth.
  Wait(365);
  EXPECT_THAT(Events("firebase", "progress_time_level"),
              ElementsAre(json{{"index", 1}}, json{{"index", 2}}, json{{"index", 3}}));
}

TEST_F(Analytics, APaidVideoReachesEveryServiceOnce) {
  StartWithAdsLoaded();
  EXPECT_THAT(Events("gameanalytics", "watch_impressions"),
              testing::Contains(json{{"network", "max"}}).Times(1));
  // Clears what the launch has sent, including the banner's impression, so that the matchers below
  // see the video alone.
  ForgetEvents();
  Sdk().ShowRewardedVideoAd(RewardedPlacementName::Claim, {}, {});
  CloseAd();

  // Adjust is told twice: as ad revenue with the amount as a number, and as an event whose
  // parameters are all text.
  EXPECT_THAT(Events("adjust", "ad_revenue"), IsJust(R"({"source": "applovin_max_sdk", "revenue": 0.012,
      "currency": "USD", "network": "Local", "unit": "local-rewarded", "placement": "Claim"})"));
  EXPECT_THAT(Events("adjust", "adrev1"),
              IsJust(R"({"ad revenue": "0.012", "revenue": "0.012", "currency": "USD",
      "ad_platform": "AppLovin", "ad_source": "Local", "ad_unit_name": "local-rewarded", "ad_format": "REWARDED",
      "ad_placement": "Claim", "revenue_source": "applovin_max_sdk"})"));
  EXPECT_THAT(Events("bytebrew", "ad"),
              IsJust(R"({"type": "Reward", "provider": "ApplovinMax", "unit": "Claim", "revenue": 0.012})"));
  EXPECT_EQ(Count("bytebrew", "Max_Reward"), 1);
  EXPECT_THAT(Events("firebase", "ad_impression"), IsJust(R"({"ad_platform": "AppLovin", "ad_source": "Local",
      "ad_unit_name": "local-rewarded", "ad_format": "REWARDED", "value": 0.012, "currency": "USD"})"));
  // One from the ad module, in the network's name, and one from the relay.
  const auto rewardFrom = [](const char* network) {
    return json{{"action", "RewardReceived"},
                {"type", "RewardedVideo"},
                {"network", network},
                {"placement", "Claim"}};
  };
  EXPECT_THAT(AdEvents("RewardReceived"), ElementsAre(rewardFrom("Local"), rewardFrom("ApplovinMax")));
  EXPECT_EQ(Count("firebase", "AdCount_RV"), 1);
  EXPECT_EQ(Store::Current().GetInt("Ziruva~AdCount~Count"), 1) << "the banner does not count";
}

TEST_F(Analytics, AnAppOpenImpressionWaitsForFirebase) {
  StartWithAdsLoaded();
  // Applies to the second launch, whose app open ad is closed before Firebase is up. Adjust and
  // ByteBrew hear of it at once, and Firebase must get it after its delay instead of losing it.
  services.calls["firebase.start"].delay = 10;
  Start();
  CloseAd();
  EXPECT_THAT(Events("adjust", "adrev1"),
              IsJust(R"({"ad revenue": "0.005", "revenue": "0.005", "currency": "USD",
      "ad_platform": "AdMob", "ad_source": "LocalAdapter", "ad_unit_name": "local-admob-app-open",
      "ad_format": "AppOpen", "ad_placement": "AppOpen", "revenue_source": "admob_sdk"})"));
  EXPECT_EQ(Count("bytebrew", "Admob_Interstitial"), 1);
  EXPECT_EQ(Count("firebase", "ad_impression"), 0);
  Wait(11);
  EXPECT_THAT(Events("firebase", "ad_impression"), IsJust(R"({"ad_platform": "Admob", "ad_source": "Admob",
      "ad_unit_name": "local-admob-app-open", "ad_format": "AppOpen", "value": 0.005, "currency": "USD"})"));
}

TEST_F(Analytics, TheValueWindowsFireAtTheirThresholdsAndSurviveAKill) {
  services.calls["admob.load"].outcome = Outcome::Never;
  StartWithAdsLoaded();
  // Six of these make 0.1875, still under the threshold, and the seventh after the restart makes
  // 0.21875 and fires it. The amounts are sums of powers of two, so they compare exactly.
  Impressions(6, 0.03125);
  // NaN and a negative revenue count as impressions but add no value. After the restart the count
  // is therefore 6 + 2 + 1 = 9, and the next impression is the tenth, at 0.21875 + 0.015625 =
  // 0.234375. The zero one registered with false is not counted.
  Impressions(1, std::nan(""));
  Impressions(1, -5);
  ZiruvaTracker::RegisterImpression(0, false);
  Frames();
  // Kill leaves no orderly exit, so both windows must have been stored by now.
  Kill();
  EXPECT_EQ(Count("firebase", "ad_revenue_T1"), 0);

  StartWithAdsLoaded();
  Impressions(1, 0.03125);
  EXPECT_THAT(Events("firebase", "ad_revenue_T1"), IsJust(R"({"value": 0.21875, "currency": "USD"})"));
  EXPECT_EQ(Count("firebase", "ads_impression_10"), 0);
  Impressions(10, 0.015625);
  EXPECT_THAT(Events("firebase", "ads_impression_10"), IsJust(R"({"value": 0.234375, "currency": "USD"})"));
  EXPECT_EQ(Count("adjust", "ads010"), 1);
  // The revenue window began anew after firing: the ten small impressions add 0.15625, too little
  // to fire it again.
  EXPECT_EQ(Count("firebase", "ad_revenue_T1"), 1);
}

TEST_F(Analytics, AWindowThatCannotBeSentKeepsGrowing) {
  services.country = "aq";
  // With a threshold of 2 the count window is full at the second impression, but Firebase is not
  // up yet.
  services.remoteValues["ziruva_ad_count_threshold"] = "2";
  services.calls["firebase.start"].delay = 9;
  StartWithAdsLoaded();
  Impressions(3, 0.25);
  Wait(2);
  Live().calls["firebase.send"].outcome = Outcome::Fail;
  // The fourth impression meets a failing send. Its window must not be reset, so the fifth reports
  // all five: 5 * 0.25 = 1.25.
  Impressions(1, 0.25);
  Live().calls["firebase.send"].outcome = Outcome::Succeed;
  Impressions(1, 0.25);
  EXPECT_THAT(Events("firebase", "ad_revenue_T4"), IsJust(R"({"value": 1.25, "currency": "USD"})"));
  EXPECT_THAT(Events("firebase", "ads_impression_2"), IsJust(R"({"value": 1.25, "currency": "USD"})"));
  EXPECT_EQ(Count("adjust", "ads010"), 1);
}
