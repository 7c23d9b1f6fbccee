/*
 * Checks how ad timings and revenue thresholds follow from remote values, the player's country and
 * the built-in defaults. Each run sets up the simulated services first and then starts the game,
 * which reads them during the launch. Values that are malformed, late or out of reach must leave
 * the defaults of the country's tier in force.
 */
#include "game/analytics/tuning/ByteBrewAnalytics.h"
#include "game/core/Preferences.h"
#include "support/ServicesTest.h"

using namespace engine;
using namespace pelvaro;

using RemoteAdValues = ServicesTest;

TEST_F(RemoteAdValues, GoodOnesApplyAndMalformedOnesLeaveTheDefaults) {
  struct Case {
    std::map<std::string, std::string> values;
    float frequency;
    float revenueThreshold = 0.08f;
  };
  const std::string record = R"({"interstitial_frequency_T2": 33})";
  // BR starts in tier 2, with a frequency of 90. A single value beats the record, so 44 wins over
  // 33, but the unusable "4.5" lets the record's 33 through. One member of the wrong type drops
  // the whole record. The tiers can move the country: listed as " br " it is in T1 and gets 120,
  // and with T2 emptied it falls to 60.
  const Case kCases[] = {
      {{}, 90},
      {{{"Ads_Data", record}}, 33},
      {{{"Ads_Data", "0"}, {"ads_data", R"( {"defaultValues": )" + record + "}"}}, 33},
      {{{"ads_data", record}, {"interstitial_frequency_T2", " \"44\" "}, {"ziruva_ad_revenue_T2", "\".5\""}},
       44,
       0.5f},
      {{{"ads_data", record}, {"interstitial_frequency_T2", "4.5"}, {"ziruva_ad_revenue_T2", "abc"}}, 33},
      {{{"interstitial_frequency_T2", "0"}, {"ziruva_ad_revenue_T2", "-1"}}, 90},
      {{{"interstitial_frequency_T2", "99999999999"}, {"ziruva_ad_revenue_T2", "NaN"}}, 90},
      {{{"ads_data", R"({"interstitial_frequency_T2": 33, "rv_admob_only": []})"}}, 90},
      {{{"ads_data", R"({"defaultValues": 3})"}, {"economy_data", "{"}}, 90},
      {{{"ads_data", "{ broken"}, {"interstitial_frequency_T2", "44"}}, 44},
      {{{"tiers", R"({"T1": " br ,XYZ,, us"})"}}, 120},
      {{{"Tiers", R"({"T2": ""})"}}, 60},
      {{{"tiers", R"({"T1": ["BR"]})"}}, 90},
      {{{"tiers", "BR"}}, 90},
  };
  services.country = "BR";
  services.calls["admob.load"].outcome = Outcome::Never;
  for (const auto& [values, frequency, revenueThreshold] : kCases) {
    SCOPED_TRACE(testing::PrintToString(values));
    services.remoteValues = values;
    Start();
    Wait(2);
    EXPECT_TRUE(ByteBrewAnalytics::ByteBrewDataLoaded());
    EXPECT_EQ(AdTuning::Interstitial_Frequency.Get(), frequency);
    EXPECT_EQ(AdTuning::ZiruvaAdRevenueThreshold(2), revenueThreshold);
  }
}

TEST_F(RemoteAdValues, SavingTheTunablesLeavesTheTimingsOfTheTier) {
  services.country = "IN";
  StartWithAdsLoaded();
  Preferences::Instance().Save();
  EXPECT_EQ(AdTuning::Interstitial_Frequency.Get(), 60);
  EXPECT_EQ(AdTuning::Interstitial_First_Delay.Get(), 90);
  EXPECT_EQ(AdTuning::Inter_Pause_After_RV.Get(), 60);
  // The saved tunable has a key of its own and keeps 90, while the tier's 60 stays in force for
  // the ads.
  EXPECT_EQ(Store::Current().GetInt("interstitial_frequency"), 90);
}

TEST_F(RemoteAdValues, TheFailoverComesAtOnceOfflineAndAfterTwentySecondsOfSilence) {
  services.remoteValues["interstitial_frequency_T1"] = "33";
  services.calls["admob.load"].outcome = Outcome::Never;
  // Each round starts from this copy. Otherwise a call silenced in one round would stay silent in
  // the next.
  const ServicesConfig working = services;
  for (const std::string silent : {"", "bytebrew.start", "bytebrew.refresh"}) {
    services = working;
    services.online = !silent.empty();
    if (services.online) services.calls[silent].outcome = Outcome::Never;
    Start();
    ASSERT_TRUE(WaitUntil(ByteBrewAnalytics::ByteBrewDataLoaded, 30));
    EXPECT_NEAR(Time::Scaled(), services.online ? 20 : 0, 0.3) << silent;
    // The remote 33 for T1 must not show up: 120 is the built-in value of that tier.
    EXPECT_EQ(AdTuning::Interstitial_Frequency.Get(), 120);
    EXPECT_EQ(AdTuning::ZiruvaTierCountries(1)->size(), 24u);
  }
}
