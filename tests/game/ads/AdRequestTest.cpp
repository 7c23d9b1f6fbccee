/*
 * Sends ad requests through the SDK layer while single service calls are slowed, failed or left
 * unanswered, and checks which callbacks run. Requests are given callbacks that append a word to
 * one shared list, so comparing the list checks the number and the order of the callbacks at once.
 * Other tests count load events to follow the retry delays, or put actions straight into an ad
 * module's queue.
 */
#include <thread>

#include "engine/audio/Audio.h"
#include "game/ads/modules/InterstitialAdMax.h"
#include "support/ServicesTest.h"

using namespace engine;
using namespace pelvaro;
using namespace testing;

namespace {

class AdRequests : public ServicesTest {
 protected:
  // The callback keeps its own copy of the text but points to the fixture, so it must not run
  // after the test has ended.
  CallBack Noting(std::string outcome) {
    return [this, outcome] { outcomes.push_back(outcome); };
  }

  void RequestInterstitial(const std::string& name = "") {
    Sdk().ShowInterstitialAd(InterstitialPlacementName::BackButton, Noting(name + "success"),
                             Noting(name + "fail"));
  }

  void RequestBackfillVideo() { Sdk().ShowAdmobRewardedVideoAd(Noting("success"), Noting("fail")); }

  // Compares the whole parameter object, so a load event that carried anything besides the unit
  // would not be counted.
  int LoadsOf(const char* service, const char* unit) const {
    return static_cast<int>(std::ranges::count(Events(service, "load"), nlohmann::json{{"unit", unit}}));
  }

  std::vector<std::string> outcomes;
};

}  // namespace

// Breaks one service call at a time, in three ways, and sends four kinds of request through each
// broken setup.
TEST_F(AdRequests, EndInExactlyOneCallbackWhicheverServiceIsSlowFailingOrSilent) {
  const ServicesConfig working = services;
  const std::pair<const char*, std::function<void()>> kRequests[] = {
      {"max", [&] { RequestInterstitial(); }},
      {"max",
       [&] { Sdk().ShowRewardedVideoAd(RewardedPlacementName::Claim, Noting("success"), Noting("fail")); }},
      {"admob", [&] { Sdk().ShowAdMobInterstitialAd(Noting("success"), Noting("fail")); }},
      {"admob", [&] { RequestBackfillVideo(); }},
  };
  for (const auto& [call, usual] : working.calls) {
    for (const CallScript script :
         {CallScript{3}, CallScript{0, Outcome::Fail}, CallScript{0, Outcome::Never}}) {
      // A show that is never answered is outside the services' contract.
      if (call.ends_with(".show") && script.outcome == Outcome::Never) continue;
      SCOPED_TRACE(fmt::format("{} with outcome {}", call, static_cast<int>(script.outcome)));
      WithStore([](Store& store) { store.DeleteAll(); });
      // Puts back the call that the round before had changed, so that just one is out of order at
      // a time.
      services = working;
      services.calls[call] = script;
      Start();
      Log::PrintFrom(Log::Level::Error);
      Wait(12);

      for (const auto& [network, request] : kRequests) {
        // A request fails if its own network cannot load or show, or if Max does not start, which
        // holds AdMob up too. A network's own start matters otherwise only when it is never
        // answered: with "admob.start" failing, AdMob requests still succeed.
        const bool stopsAds = call == "max.start" || call == fmt::format("{}.load", network) ||
                              call == fmt::format("{}.show", network) ||
                              (call == fmt::format("{}.start", network) && script.outcome == Outcome::Never);
        // A call that is merely 3 s late must not make a request fail.
        const bool shouldFail = stopsAds && script.outcome != Outcome::Succeed;
        outcomes.clear();
        request();
        Wait(7);
        // A failed request leaves no ad to close, so a missing button is accepted here.
        TryTap("closeAdButton");
        // Outlasts the three seconds in which a backfill video's close and reward have to meet.
        Wait(4);
        EXPECT_THAT(outcomes, ElementsAre(shouldFail ? "fail" : "success")) << network;
        EXPECT_FALSE(Audio::Current().IsPaused());
      }
    }
  }
}

TEST_F(AdRequests, FailedLoadsBackOffUpToAMinuteAndASuccessStartsAfresh) {
  const std::pair<std::string, const char*> kUnits[] = {
      {"max", "local-interstitial"}, {"admob", "local-admob-rewarded"}, {"admob", "local-admob-app-open"}};
  for (const auto& [service, unit] : kUnits) {
    SCOPED_TRACE(unit);
    services.calls[service + ".load"] = {0, Outcome::Fail};
    Start();
    ForgetEvents();
    // Expects the next load within 0.3 s of the given time: none until shortly before it, then one
    // inside a window of 0.6 s.
    const auto expectNextLoadAfter = [&](double seconds) {
      const int before = LoadsOf(service.c_str(), unit);
      Wait(seconds - 0.3);
      EXPECT_EQ(LoadsOf(service.c_str(), unit), before) << seconds;
      EXPECT_TRUE(WaitUntil([&] { return LoadsOf(service.c_str(), unit) > before; }, 0.6)) << seconds;
    };
    ASSERT_TRUE(WaitUntil([&] { return LoadsOf(service.c_str(), unit) == 1; }));
    // The delay doubles from 2 s and stays at 64 s.
    for (const double seconds : {2, 4, 8, 16, 32, 64, 64}) expectNextLoadAfter(seconds);
    if (service != "max") continue;

    // One load succeeds at the end of a 64 s wait and later loads fail again. Showing that ad
    // brings a new load, whose failure is followed by a retry after 2 s and not after 64.
    Live().calls["max.load"].outcome = Outcome::Succeed;
    expectNextLoadAfter(64);
    Live().calls["max.load"].outcome = Outcome::Fail;
    Wait(1);
    RequestInterstitial();
    CloseAd();
    expectNextLoadAfter(2);
  }
}

TEST_F(AdRequests, ABackfillVideoPaysOnlyWhenItClosesWithinThreeSecondsOfItsReward) {
  StartWithAdsLoaded();
  for (const auto& [secondsToClose, outcome] : {std::pair{2.7, "success"}, std::pair{3.3, "fail"}}) {
    outcomes.clear();
    RequestBackfillVideo();
    // The close button appears with the reward, so the seconds to the close are counted from here.
    ASSERT_TRUE(WaitUntil([] { return IsShowing("closeAdButton"); }, 4));
    // As on a device whose ads do not stop the game's clock.
    App::Current().Uncover();
    Wait(secondsToClose);
    App::Current().Cover();
    CloseAd();
    Wait(6);
    EXPECT_THAT(outcomes, ElementsAre(outcome));
    EXPECT_TRUE(Sdk().IsAdMobRewardedVideoAvailable()) << "a reward brings a reload either way";
  }
}

TEST_F(AdRequests, ABackfillVideoClosedBeforeItsRewardRunsNoCallbackAndTheNextRequestReloads) {
  StartWithAdsLoaded();
  RequestBackfillVideo();
  Wait(1);
  // The test card holds this button back until the reward; a real ad need not.
  Scenes::Overlay().Find("closeAdButton")->SetActive(true);
  // Stops the playback, so that the reward cannot come after all.
  Scenes::Overlay().Find("playback")->SetActive(false);
  CloseAd();
  Wait(30);
  EXPECT_EQ(Count("admob", "reward_earned"), 0);
  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_EQ(LoadsOf("admob", "local-admob-rewarded"), 1);

  // Nothing is loaded, so this request fails at once, but it also starts the load that the next
  // one uses.
  RequestBackfillVideo();
  EXPECT_THAT(outcomes, ElementsAre("fail"));
  Wait(1);
  RequestBackfillVideo();
  // Long enough for the reward to be earned, but the video is still open, so nothing is paid yet.
  Wait(10);
  EXPECT_THAT(outcomes, ElementsAre("fail")) << "the earlier close does not count for this video";
  CloseAd();
  EXPECT_THAT(outcomes, ElementsAre("fail", "success"));
}

TEST_F(AdRequests, ANewerOneReplacesTheCallbacksOfAnOlder) {
  StartWithAdsLoaded();
  RequestInterstitial("first ");
  RequestInterstitial("second ");
  CloseAd();
  // Closing the first request's ad no longer reaches its callbacks; the list holds the second
  // request's failure and nothing else.
  EXPECT_THAT(outcomes, ElementsAre("second fail"));
}

TEST_F(AdRequests, QueuedActionsKeepTheirOrderThroughAnErrorAndMayRemoveAllAds) {
  StartWithAdsLoaded();
  InterstitialAdMax& module = *Scenes::Find<InterstitialAdMax>();
  module.Enqueue([&] {
    outcomes.push_back("first");
    // The thread is joined inside the running action, so a queue that stayed locked while running
    // its actions would hang here.
    std::jthread([&] { module.Enqueue(Noting("from a thread")); }).join();
  });
  module.Enqueue([] { throw std::runtime_error("from a callback"); });
  module.Enqueue(Noting("behind the error"));
  expectedExceptions = 1;
  Frames(2);
  // The thread's action was added while the first one ran, behind the two already waiting, and so
  // comes last.
  EXPECT_THAT(outcomes, ElementsAre("first", "behind the error", "from a thread"));

  outcomes.clear();
  // Holds the show back for a second, so that the removal is queued while the request is still
  // pending. The request must end in its fail callback, and the action queued behind the removal
  // is dropped.
  Live().calls["max.show"].delay = 1;
  RequestInterstitial();
  module.Enqueue([] { Sdk().RemoveAllAds(); });
  module.Enqueue(Noting("after the module is gone"));
  CloseAd();
  EXPECT_THAT(outcomes, ElementsAre("fail"));
  EXPECT_EQ(Count("firebase", "AdCount_Inter"), 0);
  EXPECT_FALSE(Audio::Current().IsPaused());
}
