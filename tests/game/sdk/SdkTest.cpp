/*
 * Runs the launch sequence and the service layer against simulated services and checks which calls
 * reach them. A test sets services before a start and uses Live() to change conditions while the
 * app runs, then counts the recorded events. Tests that start the app several times clear the
 * events in between, so that each case is judged by its own. Consent, the network and the country
 * each decide whether the ad and tracking services may start at all.
 */
#include "engine/render/Quality.h"
#include "engine/scene/App.h"
#include "game/ads/BannerHandler.h"
#include "game/core/Preferences.h"
#include "game/sdk/GameTime.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKSettings.h"
#include "platform/services/AdMob.h"
#include "support/ServicesTest.h"

using namespace engine;
using namespace pelvaro;
using namespace testing;

namespace {

class SdkLayer : public ServicesTest {
 protected:
  // AdMob never answers a load unless a test arranges otherwise, so its ads do not turn up in the
  // middle of a test.
  SdkLayer() { services.calls["admob.load"].outcome = Outcome::Never; }

  void Inspect(const std::string& shot) {
    Wait(0.5);
    Look(shot);
    ExpectTextsFitInEveryLanguage();
  }

  bool ReachesTheNextScene() {
    return WaitUntil([] { return Scenes::CurrentName() == "singletonScene"; }, 2);
  }
};

}  // namespace

TEST_F(SdkLayer, OnlyARetryWithANetworkOpensTheNoInternetGate) {
  services.online = false;
  Start();
  Inspect("noInternet");
  // A retry while still offline changes nothing, and the network coming back does not open the
  // gate by itself: max starts only after the second tap.
  Tap("retryButton");
  Live().online = true;
  Wait(5);
  EXPECT_EQ(Count("max", "start"), 0);
  Tap("retryButton");
  Wait(0.6);
  EXPECT_EQ(Count("max", "start"), 1);

  Live().online = false;
  // The network is lost in a running game this time. Time stays stopped after it returns, until
  // the player taps retry.
  Wait(2.1);
  Live().online = true;
  Wait(5);
  EXPECT_EQ(Time::Scale(), 0);
  Tap("retryButton");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(IsShowing("noInternetPanel"));
}

TEST_F(SdkLayer, MediationIsAskedOnceMoreWhenItTakesOverTwentySeconds) {
  // An answer after 19 seconds comes in time, so there is one start. At 25 seconds the limit of 20
  // has passed and a second start follows, but no third within the 90 seconds.
  for (const auto& [delay, starts] : {std::pair{19, 1}, std::pair{25, 2}}) {
    services.calls["max.start"].delay = delay;
    Start();
    ForgetEvents();
    Wait(90);
    EXPECT_EQ(Count("max", "start"), starts);
    EXPECT_TRUE(Sdk().IsRewardedVideoAvailable());
  }
}

TEST_F(SdkLayer, TheAppClosesInTheBlockedCountry) {
  // The country is matched without regard to case or spaces, as " cn " closes the app. An empty
  // one falls back to the region, while a known one wins over it: US with region CN stays open.
  for (const auto& [country, region, closes] :
       {std::tuple{" cn ", "US", true}, std::tuple{"", "CN", true}, std::tuple{"US", "CN", false}}) {
    services.country = country;
    services.region = region;
    Start();
    ForgetEvents();
    // Returns early when the app closes. Otherwise it uses up its 2 seconds, which gives adjust
    // time to start.
    WaitUntil([&] { return !IsRunning() || App::Current().WantsQuit(); }, 2);
    EXPECT_EQ(Count("device", "finish_task"), closes ? 1 : 0);
    EXPECT_EQ(Count("adjust", "start"), closes ? 0 : 1);
  }
}

TEST_F(SdkLayer, PlayTimeAddsUpOverLaunchesAndAnUnreadableOneCountsAsNone) {
  // Each case adds 10 seconds to the stored time. Days are written before a dot, so 23:59:55
  // becomes 1.00:00:05. A word, a negative time or 99 minutes count as zero and leave just the 10
  // seconds.
  const std::pair<const char*, const char*> kCases[] = {
      {"00:01:40", "00:01:50"}, {"23:59:55", "1.00:00:05"},  {"3.01:00:00", "3.01:00:10"},
      {"soon", "00:00:10"},     {"-1.00:00:00", "00:00:10"}, {"00:99:00", "00:00:10"}};
  for (const auto& [stored, expected] : kCases) {
    WithStore([&](Store& store) { store.SetText("SDK~GameTime", stored); });
    Start();
    Wait(10);
    Quit();
    WithStore([&](Store& store) { EXPECT_EQ(store.GetText("SDK~GameTime"), expected) << stored; });
  }
}

TEST_F(SdkLayer, LogsNothingUnlessSwitchedOn) {
  Start();
  // Sent before the switch is turned on, so it must not be in the log even afterwards.
  SDKLogs::ShowError("hushed");
  SDKSettings::Instance().sdkLogs = true;
  SDKLogs::ShowMessage("spoken");
  EXPECT_FALSE(Log::Contains("hushed"));
  EXPECT_TRUE(Log::Contains("<b><color=#22a7f0>SDK Log : </color></b>spoken"));
}

TEST_F(SdkLayer, ItsDialogsOpenReadWellAndClose) {
  StartWithAdsLoaded();
  Sdk().ShowMRec();
  Inspect("views");
  // While an object with a BannerHandler is active the banner is hidden, and deactivating the
  // object brings it back.
  Object& panel = Scenes::Root().AddChild("panel").Add<BannerHandler>().Owner();
  Sdk().HideMRec();
  Frames();
  EXPECT_FALSE(IsShowing("testBanner") || IsShowing("testRectangle"));
  panel.SetActive(false);
  Frames();
  EXPECT_TRUE(IsShowing("testBanner"));

  Sdk().ShowPrivacyPolicy();
  Inspect("privacy");
  EXPECT_EQ(TextOf("contentText"), "Pelvaro\nBuild Version: 1.0 [1]");
  Tap("termsOfServicesButton");
  Tap("privacyPolicyButton");
  Tap("closeButton");
  const auto pages = Events("browser", "open");
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    // sizeof counts the closing zero of the literal, so 8 - 1 = 7 characters are cut off, leaving
    // the path of the page.
    EXPECT_THAT(ReadFile(page.at("address").get<std::string>().substr(sizeof "file://" - 1)),
                HasSubstr("<h1>Pelvaro"));
  }

  // Under this setting the same privacy call opens the consent form instead of the dialog seen
  // above.
  Live().gdprRegion = true;
  const std::tuple<const char*, std::function<void()>, const char*> kDialogs[] = {
      {"consentForm", [] { Sdk().ShowPrivacyPolicy(); }, "refuseButton"},
      {"review", [] { Sdk().ShowRateUs(); }, "star4"},
      {"debugger", [] { Sdk().ShowMaxDebugger(); }, "closeListButton"},
      {"inspector", [] { Service<AdMob>().OpenInspector([](const std::string&) {}); }, "closeListButton"},
  };
  for (const auto& [name, open, button] : kDialogs) {
    open();
    Inspect(name);
    EXPECT_TRUE(App::Current().IsCovered()) << name;
    Tap(button);
    Frames(2);
    EXPECT_FALSE(App::Current().IsCovered()) << name;
  }
  // The fourth star was tapped, and the refusal in the consent form must have been passed on to
  // max as 0.
  EXPECT_EQ(Events("review", "closed").at(0).at("stars"), 4);
  EXPECT_EQ(Events("max", "user_consent").back().at("on"), 0);
}

TEST_F(SdkLayer, RemindersBeginWithTheSecondLaunchAndFollowTheDayCounter) {
  const auto daysScheduledOnLeaving = [&] {
    // Events are cleared on each call, so the list holds only what this one departure scheduled.
    ForgetEvents();
    Away(1);
    std::vector<int> days;
    for (const auto& reminder : Events("notifications", "schedule"))
      days.push_back(reminder.at("seconds").get<int>() / 86400);
    return days;
  };
  StartWithAdsLoaded();
  EXPECT_EQ(Count("notifications", "request_permission"), 0);
  EXPECT_THAT(daysScheduledOnLeaving(), IsEmpty());

  StartWithAdsLoaded();
  EXPECT_EQ(Count("notifications", "request_permission"), 1);
  EXPECT_EQ(Count("bytebrew", "start_push"), 1);
  Store::Current().SetInt("dayPassedAndroid", 7);
  EXPECT_THAT(daysScheduledOnLeaving(), ElementsAre(1, 2, 3, 4, 5, 7, 15));
  // ElementsAre checks the order as well. Both lists have seven reminders, but leaving again moves
  // day 7 to the front and puts 6 in place of 5.
  EXPECT_THAT(daysScheduledOnLeaving(), ElementsAre(7, 1, 2, 3, 4, 6, 15));
  // Counts the latest departure alone: the old reminders are cancelled once before the new ones
  // stand.
  EXPECT_EQ(Count("notifications", "cancel_all"), 1);
  Preferences::Instance().is_notification = 0;
  EXPECT_THAT(daysScheduledOnLeaving(), IsEmpty());

  StartWithAdsLoaded();
  EXPECT_EQ(Count("notifications", "request_permission"), 0) << "once per install";
}

TEST_F(SdkLayer, TheLaunchLandsOnTheFullLookAndLowMemoryLowersIt) {
  Launch();
  Wait(3);
  EXPECT_EQ(Quality::Current().Level(), Quality::kFullLook);
  // The warning must lower the quality by one level at once, with no frame in between.
  App::Current().lowMemory.Raise();
  EXPECT_EQ(Quality::Current().Level(), Quality::kFullLook - 1);
}

TEST_F(SdkLayer, InEuropeNothingStartsBeforeBothConsentSlidersAreOn) {
  services.region = "DE";
  Launch("ConsentScene");
  Inspect("consent");
  Tap("confirmationSlider");
  // With one slider still off the button may refuse the tap, so TryTap is used here where Tap is
  // used later.
  TryTap("validateButton");
  EXPECT_FALSE(ReachesTheNextScene());
  EXPECT_EQ(Count("max", "start") + Count("facebook", "start"), 0);
  Tap("consentSlider");
  Tap("validateButton");
  EXPECT_TRUE(ReachesTheNextScene());
  Wait(1);
  EXPECT_EQ(Store::Current().GetInt("gdpr_agreement"), 1);

  Quit();
  Launch("ConsentScene");
  // No control is touched in this launch, so moving on depends on the stored agreement.
  EXPECT_TRUE(ReachesTheNextScene()) << "the answer is kept";
}

TEST_F(SdkLayer, TheOtherWaysThroughConsentAlsoLeadOn) {
  // Each scene is paired with the taps that lead out of it. The first needs none here, as no
  // European region is set, and the last goes through a refusal before agreeing.
  const std::pair<const char*, std::vector<const char*>> kWays[] = {
      {"ConsentScene", {}},
      {"ConsentSlidersScene", {"confirmationSlider", "consentSlider", "validateButton"}},
      {"ConsentChoiceScene", {"dontAgreeButton", "dontAgreePanel/agreeButton"}},
  };
  for (const auto& [scene, taps] : kWays) {
    Launch(scene);
    for (const char* control : taps) {
      Inspect(scene);
      Tap(control);
    }
    EXPECT_TRUE(ReachesTheNextScene()) << scene;
    Quit();
  }
}
