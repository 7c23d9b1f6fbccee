/*
 * Takes a finished city through a prestige and checks that the game lands wholly in a new run or
 * stays wholly in the old one. The helpers build the end of a run, partly in play and partly
 * through presets, then tap for the reward and wait for the reloaded scene. The last suite repeats
 * this with a kill at one frame after another, and relies on the same agreement check after each
 * relaunch.
 */
#include "engine/input/Input.h"
#include "game/construction/ConstructionManager.h"
#include "game/progression/achievements/AchievementUiTab.h"
#include "game/world/layers/LayerManager.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

class PrestigeTest : public Playing {
 protected:
  static constexpr int kLevel = 40;
  static constexpr int kGems = 77;

  /// The end of a run, saved.
  void EnterCompleteCity(float multiplier) {
    if (IsRunning()) Quit();
    EnterGame();
    Economy().earningIndex = 30;
    SetGems(kGems);
    FarAchievement().UpdateData();
    Quit();
    // The presets come after the quit, so that what the game saves on its way out cannot replace
    // them.
    Preset("totalChunksBuilt", 1000);
    Preset("LayersCompleted", 120);
    Preset("CurrentLevel", kLevel);
    Preset("PrestigeMultiplier", multiplier);
    EnterGame();
  }

  void OpenPanel() {
    Tap("prestigeButton");
    Wait(0.4);
  }

  void TakePrestige(std::string_view button) {
    Tap(button);
    // The manager is tested first because it can be absent while the scene reloads, and Economy()
    // may only be asked once it is back. The loading panel must go too, or it would cover the next
    // tap.
    ASSERT_TRUE(WaitUntil([] { return GameManager::Instance() && Economy().currentLevel == 1; }, 2));
    ASSERT_TRUE(WaitUntil([] { return !IsShowing("pnLoading"); }, 2));
  }

  /// One that a new run cannot have reached again.
  static AchievementUiTab& FarAchievement() {
    const auto target = [](const AchievementUiTab* row) { return row->goal.target; };
    // Picks the row with the largest target. The search needs at least one row, so the game must
    // be running.
    return *std::ranges::max(Scenes::FindAll<AchievementUiTab>(true), {}, target);
  }

  static float Multiplier() { return DataManager::PrestigeMultiplier.Get(); }

  /// Every part of the game agrees on which run it is.
  static bool IsNewRun() {
    // The level alone decides which run it is, and the rest is compared with that. The figures for
    // the old run are those EnterCompleteCity sets up, so a mixture of both runs fails here.
    const bool isNew = Economy().currentLevel == 1;
    EXPECT_EQ(Economy().earningIndex, isNew ? 1 : 30);
    EXPECT_EQ(ConstructionManager::Instance()->HasPartsLeft(), isNew);
    EXPECT_EQ(LayerManager::Instance()->layersCompleted, isNew ? 0 : 120);
    EXPECT_EQ(IsShowing("prestigeButton"), !isNew);
    EXPECT_EQ(FarAchievement().IsAchieved(), !isNew);
    return isNew;
  }

  static double SecondEarningPrice() {
    // Overwrites the coins, so a check on the balance after a prestige has to come before this
    // call.
    SetCoins(1e6);
    Gui().UpdateEmployeeEarning();
    return Economy().currentEarningUpgradePrice.ToDouble();
  }
};

TEST_F(PrestigeTest, ResetsTheRunKeepsGemsAndHoldingsAndLowersPrices) {
  // The club must outlive the reset: the earning factor of 2 checked after the prestige comes from
  // it.
  Preset("IsVipClubPurchased", 1);
  EnterGame();
  EXPECT_FALSE(IsShowing("prestigeButton"));
  const double fullPrice = SecondEarningPrice();

  EnterCompleteCity(0);
  Look("prestige-button");
  OpenPanel();
  Look("prestige");
  ExpectTextsFitInEveryLanguage();
  EXPECT_EQ(TextOf("costText"), "Cost -20%");
  Tap("closeButton");
  OpenPanel();
  TakePrestige("costButton");

  EXPECT_TRUE(IsNewRun());
  EXPECT_EQ(Gems(), kGems);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Economy().permanentEarningFactor, 2);
  EXPECT_NEAR(SecondEarningPrice() / fullPrice, 0.8, 0.02);
  EXPECT_FALSE(IsShowing("levelButton"));
}

TEST_F(PrestigeTest, TheRewardFollowsThePanelAndTheDiscountSoFar) {
  struct Case {
    int isChoiceBased;
    int deduction;
    float before;
    const char* button;
    float after;
    int gems;
  };
  // With a choice, the step is 0.2 whatever the tuned deduction, and the sum stops at 0.8: 0.7 +
  // 0.2 gives 0.8. Without one the tuned value counts and the stop is 0.9, so 0.7 + 0.3 ends
  // there. Taking gems leaves the multiplier as it was.
  for (const Case& c : {Case{1, 25, 0, "costButton", 0.2f, 0},
                        {1, 20, 0.7f, "costButton", 0.8f, 0},
                        {1, 20, 0.8f, "gemsButton", 0.8f, 200},
                        {0, 30, 0.7f, "costButton", 0.9f, 0},
                        {0, 20, 0.8f, "gemsButton", 0.8f, 250}}) {
    Tune("is_prestige_choice_based", c.isChoiceBased);
    Tune("prestige_cost_deduction", c.deduction);
    EnterCompleteCity(c.before);
    if (c.isChoiceBased == 0) {
      Wait(0.4);
      Look("city-complete");
      ExpectTextsFitInEveryLanguage();
      // Without a choice this panel comes up first and must be closed before the prestige button
      // can be tapped.
      Tap("cityCompletePanel/closeButton");
    }
    OpenPanel();
    if (c.gems == 200) Tap(c.button);  // An impatient second tap pays nothing more.
    TakePrestige(c.button);
    EXPECT_FLOAT_EQ(Multiplier(), c.after);
    EXPECT_EQ(Gems(), kGems + c.gems);
  }
}

class PrestigeInterrupted : public PrestigeTest,
                            public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(PrestigeInterrupted, AtAnyFrameLeavesTheOldRunOrTheNewWithOneBonus) {
  const auto [forGems, savesFirst] = GetParam();
  const float before = forGems ? 0.8f : 0.2f;
  int oldRuns = 0;
  bool hadEnded = false;
  // Each pass kills the game one frame later than the last, until a pass sees the new run fully
  // loaded. The bound of 60 keeps a prestige that never ends from looping forever.
  for (int frames = 0; !hadEnded; ++frames) {
    SCOPED_TRACE(frames);
    ASSERT_LT(frames, 60);
    // A surviving old run is used again as it stands, so damage from an earlier kill would show up
    // too. Only a new run has to be built up to a complete city again.
    if (!IsRunning() || Economy().currentLevel == 1) EnterCompleteCity(before);
    OpenPanel();
    const Vec2 button = Reach(forGems ? "gemsButton" : "costButton").value();
    // Pressed and released by hand to control the frames exactly: in the first pass no frame runs
    // between the release and what follows.
    Input::Current().Press(button);
    Frames();
    Input::Current().Release(button);
    Frames(frames);
    hadEnded = GameManager::Instance() && Economy().currentLevel == 1 && !IsShowing("pnLoading");
    // Sends the game to the background and back in the middle of the prestige, which gives it an
    // occasion to save a half-finished state.
    if (savesFirst) Away(1);
    KillAndRelaunch();

    const bool isNew = IsNewRun();
    oldRuns += !isNew;
    EXPECT_FLOAT_EQ(Multiplier(), isNew && !forGems ? 0.4f : before);
    EXPECT_EQ(Gems(), kGems + (isNew && forGems ? 200 : 0));
    // Once the new run has been seen on screen, falling back to the old one is no longer allowed.
    EXPECT_TRUE(isNew || !hadEnded);
  }
  // Without a single old run, the kills would all have come too late to test the early frames.
  EXPECT_GT(oldRuns, 0);
}

INSTANTIATE_TEST_SUITE_P(ForGemsOrNotAndInTheBackgroundOrNot, PrestigeInterrupted,
                         testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace
}  // namespace pelvaro
