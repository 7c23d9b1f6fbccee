/*
 * Checks the rewards that depend on the calendar, on achievements and on absence: the daily
 * reward, free gems, building gems and offline earnings. Time is moved by relaunching or by
 * sending the game to the background, and payment is read from the gems, the coins or the recorded
 * events. Many checks look once more after a relaunch, to show that a claim was stored and is not
 * paid twice.
 */
#include "game/construction/ConstructionManager.h"
#include "game/core/EventManagerScript.h"
#include "game/offers/piggy/PiggyBankManager.h"
#include "game/progression/achievements/AchievementUiTab.h"
#include "game/progression/achievements/AchievementsManager.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"
#include "playtest/Bot.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class Rewards : public Playing {
 protected:
  void LookAtPanel(const std::string& name) {
    Wait(0.6);
    Look(name);
    ExpectTextsFitInEveryLanguage();
  }
};

TEST_F(Rewards, EightDaysPayEachDailyRewardOnceAndTheLastAgain) {
  Preset("IsDailyRewardAvailable", 1);
  EnterGame();
  const auto paid = [this](const char* kind) { return CountEvents(fmt::format("\"{}\"", kind)); };
  // The last entry appears twice because the eighth day pays the seventh reward again.
  const char* const kinds[] = {"Get45kCoinsReward",        "GetX2CoinsEarningRewardFor5min",
                               "GetX5SpeedRewardFor15min", "Get50GemsReward",
                               "GetSuperTruckReward",      "GetTimeJumpReward",
                               "MegaRewardPack",           "MegaRewardPack"};
  for (int day = 0; const char* kind : kinds) {
    SCOPED_TRACE(kind);
    const int before = paid(kind);
    TryTap("dailyButton");
    LookAtPanel(fmt::format("daily-{}", ++day));
    const auto closeAt = [] {
      return ActiveObjectsNamed("dailyRewardPanel/closeButton").at(0)->Get<Box>().ScreenRect().Centre();
    };
    const Vec2 close = closeAt();
    Tap("claimButton");
    Wait(0.6);
    // A reward that opens a panel of its own covers the close button, which must still not have moved.
    EXPECT_LT(glm::distance(closeAt(), close), 0.5f) << "the open panel keeps its size on a claim";
    // The day is split into 23 hours and one: the claim must still be closed after the first part
    // and open after the second.
    Relaunch(kDay - kHour);
    EXPECT_EQ(paid(kind), before + 1);
    // Only the time jump leaves a panel that still waits to be collected after the relaunch.
    EXPECT_EQ(TryTap("collectTimeWarpButton"), std::string_view(kind) == "GetTimeJumpReward");

    Tap("dailyButton");
    LookAtPanel("daily-waiting");
    EXPECT_FALSE(IsShowing("dailyRewardPanel/claimButton"));
    Tap("dailyRewardPanel/closeButton");
    // The last hour passes in a closed game on even days and in the background on odd ones, so
    // both ways must bring the next reward.
    day % 2 == 0 ? Relaunch(kHour) : Away(kHour);
    Frames(2);
  }
  // The fourth day pays 50, and the seventh and eighth pay 150 each, 350 in all.
  EXPECT_EQ(Gems(), 50 + 2 * 150);
}

TEST_F(Rewards, AFaultyDailyOrderStillLaysOutEveryDay) {
  // Names three entries for seven days and repeats one. The set drops duplicates, so seven kinds
  // in it mean that none is missing.
  Tune("dailyRewardOrder", "\"1,1,9\"");
  EnterGame();
  std::set<SetDailyReward::DailyRewardType> kinds;
  for (const auto& day : Economy().dailyRewardManager->rewardedBtns)
    kinds.insert(day.button->Owner().Get<SetDailyReward>().state);
  EXPECT_EQ(kinds.size(), 7u);
}

TEST_F(Rewards, AnAchievementIsReachedClaimedOnceAndOpenedAgainByAPrestige) {
  EnterGame();
  // The rows belong to the running game, so neither this reference nor the lambda below may be
  // used after the relaunch further down.
  const auto& rows = AchievementsManager::Instance()->achievementUiTabs;
  ASSERT_EQ(rows.size(), 55u);
  const auto claimable = [&] {
    return std::ranges::count_if(rows, [](const auto& row) { return row->IsClaimable(); });
  };
  Wait(1.8);
  Look("achievement-banner");
  EXPECT_EQ(claimable(), 1);  // The first bulldozer.
  const auto width = [](const char* part) {
    const auto shown = ActiveObjectsNamed(std::string("achievementCompleteTab/") + part);
    // A part that is hidden counts as zero width, so words that vanish too early fail the check
    // below.
    return shown.empty() ? 0.0f : shown.front()->LocalScale().x;
  };
  while (IsShowing("achievementCompleteTab")) {
    EXPECT_TRUE(width("tab") <= 0.5f || width("tabText") > 0) << "the ribbon rolls up with its words on it";
    if (width("tab") > 0.4f && width("tab") < 0.6f) Look("achievement-banner-rolling-up");
    Frames();
  }

  EventManagerScript::OnAchievementCompleted(AchievementType::Level, 11);
  EXPECT_EQ(claimable(), 1);
  // One event may complete several goals: this one raises the claimable rows from one to three,
  // while level 11 added none.
  EventManagerScript::OnAchievementCompleted(AchievementType::BuildingGems, 600);
  EXPECT_EQ(claimable(), 3);

  Tap("mainAchievementButton");
  Wait(0.5);
  Tap("Achievement0/claimButton");
  LookAtPanel("achievements");
  KillAndRelaunch();
  EXPECT_EQ(Gems(), 2);
  Tap("mainAchievementButton");
  Wait(2);
  EXPECT_FALSE(TryTap("Achievement0/claimButton"));

  AchievementsManager::Instance()->AfterPrestige();
  EventManagerScript::OnAchievementCompleted(AchievementType::BullDozer, 1);
  Tap("Achievement0/claimButton");
  Wait(3);
  // The same row pays its 2 gems a second time, since the prestige opened it again.
  EXPECT_EQ(Gems(), 4);
}

TEST_F(Rewards, FreeGemsComeOnceAnHourFromTheThirdLevel) {
  EnterGame();
  EXPECT_FALSE(IsShowing("freeGemsTab"));
  Economy().currentLevel = 3;
  Gui().ActiveFreeGemsTab();
  Tap("mainAchievementButton");
  Wait(0.5);
  Tap("AchievementPanel/closeButton");
  Tap("freeGemsTab");
  // The tab is checked at the start of each pass: right after the claim and again after 59
  // minutes. The last minute completes the hour.
  for (const double closed : {kHour - 60, 60.0}) {
    EXPECT_FALSE(IsShowing("freeGemsTab"));
    Relaunch(closed);
    Economy().currentLevel = 3;
    Gui().ActiveFreeGemsTab();
  }
  EXPECT_TRUE(IsShowing("freeGemsTab"));
  EXPECT_EQ(Gems(), 5);
}

TEST_F(Rewards, TheGuideHoldsTheCameraOnTheFirstBuildingsGemsUntilTheyAreCollected) {
  Preset("IsGemGuideTutorialDone", 0);
  EnterGame();
  while (ConstructionManager::Instance()->CountFinishedBuildings() == 0) Autoplay(*this, 1);
  const TouchCamera& camera = *LayerManager::Instance()->cameraController->mobileTouchCamera;
  // Copied before the guide starts, since it serves as the place the camera must return to in the
  // end.
  const Vec3 playersView = camera.Owner().Position();
  ASSERT_TRUE(WaitUntil([] { return IsShowing("gemCollectGuide"); }));
  LookAtPanel("gem-guide");
  EXPECT_GT(glm::distance(camera.Owner().Position(), playersView), 10);
  EXPECT_FALSE(camera.IsEnabled());

  Tap("buildingGemsButton");
  LookAtPanel("building-gems");
  WatchVideo("adsGemsPanelButton");
  Wait(3);
  Look("building-gems-waiting");
  EXPECT_TRUE(camera.IsEnabled());
  EXPECT_LT(glm::distance(camera.Owner().Position(), playersView), 0.1f);
  EXPECT_EQ(Gems(), 15);
  EXPECT_EQ(PiggyBankManager::Instance()->PiggyBankGems(), 30);

  Tap("buildingGemsButton");
  // The button does nothing so soon after a collection, and the five minutes below make it work
  // again.
  EXPECT_FALSE(IsShowing("buildingsGemPanel"));
  Relaunch(5 * 60);
  // Starting from 299, one plain collection is enough to bring up the panel for a full piggy bank.
  PiggyBankManager::Instance()->SetPiggyBankGems(299);
  Wait(3);
  Tap("buildingGemsButton");
  Tap("collectGemsButton");
  EXPECT_TRUE(IsShowing("piggyBankCompletedPanel"));
}

class OfflineEarnings : public Rewards {
 protected:
  // Runs before each test of this suite, so they begin with offline earnings armed. Google Test's
  // ASSERT macros cannot be used in a constructor, hence EXPECT.
  OfflineEarnings() {
    Tune("is_offline_earning_active", 1);
    EnterGame();
    Relaunch(kHour);  // The first absence only arms them.
    Wait(1.5);
    EXPECT_FALSE(IsShowing("offlinePanel"));
  }

  /// How many times the mean upgrade price the panel shows; 0 when it is closed.
  void ExpectOffered(double times) {
    Wait(1.5);
    ASSERT_EQ(IsShowing("offlinePanel"), times > 0);
    if (times > 0) {
      EXPECT_EQ(TextOf("offlineRewardText"),
                Money::Multiply(Economy().GetUpgradesAverage(), times).ToString());
    }
  }
};

TEST_F(OfflineEarnings, FollowTheFormulaBelowAtAndAboveTheCapAndArePaidOnce) {
  // The offer is one mean price for each 300 seconds: 30 seconds give 0.1 and an hour gives 12.
  // Below 30 seconds there is none, and from two hours on it stays at 24.
  for (const auto& [seconds, times] :
       {std::pair{29.0, 0.0}, {30, 0.1}, {kHour, 12}, {2 * kHour, 24}, {10 * kHour, 24}}) {
    SCOPED_TRACE(seconds);
    Away(seconds);
    ExpectOffered(times);
    TryTap("offlineCollectButton");
    ExpectOffered(0);
  }
  // Reloading the scene is not an absence, and neither this nor a kill may bring a collected offer
  // back.
  Scenes::Load("GamePlayNew");
  ExpectOffered(0);
  KillAndRelaunch();
  ExpectOffered(0);

  DataManager::IsVipClubPurchased.Set(1);
  Relaunch(kHour);
  // The club raises the hour's 12 by half.
  ExpectOffered(18);
}

TEST_F(OfflineEarnings, AnUncollectedAbsenceIsKeptAndTimeInAnAdIsNotOne) {
  Tap("storeButton");
  // Nothing is offered while the shop is open, but this half hour is kept: with the next one it
  // makes the full 12.
  Away(kHour / 2);
  ExpectOffered(0);
  Relaunch(kHour / 2);
  ExpectOffered(12);
  LookAtPanel("offline");
  Tap("offlineX3Button");
  // The multiple for gems cannot be paid for, and the offer must survive that for the video
  // further down.
  Tap("notEnoughPanel/closeButton");

  WaitForVideo();
  const double before = Coins();
  Tap("adsOfflineButton");
  Wait(120);
  Tap("closeAdButton");
  Wait(2.5);
  // The video pays five times the 12. The bound is only a lower one, because ordinary earnings
  // come in as well.
  EXPECT_GE(Coins(), before + 5 * 12 * Economy().GetUpgradesAverage().ToDouble());
  ExpectOffered(0);
  Away(kHour);
  // Exactly one hour's worth: neither the two minutes in the ad nor the collected hour has been
  // carried over.
  ExpectOffered(12);
}

}  // namespace
}  // namespace pelvaro
