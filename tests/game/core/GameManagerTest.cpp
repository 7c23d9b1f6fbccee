/*
 * Checks the money side of GameManager: what upgrades cost and raise, how buffs and boosters
 * change speed and earnings, how amounts count up over time, and what a restart or a prestige
 * keeps. The Economy fixture builds a scene with one GameManager; the tests call its methods
 * directly, move the clock with Wait and read its public fields. Balance turns the Money held into
 * a plain number. After a relaunch or CloseScene a test has to call Open again before it touches
 * game.
 */
#include "game/core/GameManager.h"

#include "game/core/EventManagerScript.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "support/EngineTest.h"

namespace pelvaro {
namespace {

using namespace engine;

class Economy : public EngineTest {
 protected:
  Economy() { Open(); }

  // Points game at a newly built manager, which takes up what the store holds, so a test that
  // plants stored values does so before this call.
  void Open() {
    game = Build([](Object& object) { object.Add<GameManager>(); }).Get<GameManager>();
  }
  // Frames runs on after Destroy so that the manager is gone, and its amounts saved, before the
  // test goes on.
  void CloseScene() {
    game->Owner().Destroy();
    Frames();
  }
  double Balance() const { return game->totalMoney.ToDouble(); }

  Ref<GameManager> game;
};

TEST_F(Economy, TheFirstUpgradeOfEachLineCosts500AndPricesTheNext) {
  game->totalMoney = Money(1600);
  game->UpdateEmployeeSpeed();
  game->UpdateEmployeeCount();
  game->UpdateEmployeeEarning();

  // Three upgrades at 500 each leave 1600 - 1500 = 100.
  EXPECT_NEAR(Balance(), 100, 1e-9);
  EXPECT_NEAR(game->currentSpeedUpgradePrice.ToDouble(), 6578.9, 0.1);
  EXPECT_NEAR(game->currentEmployeeCountPrice.ToDouble(), 13157.9, 0.1);
  EXPECT_NEAR(game->currentEarningUpgradePrice.ToDouble(), 6637.2, 0.1);
  EXPECT_FLOAT_EQ(game->CurrentSpeed(), 2.1f);
  EXPECT_EQ(game->totalEmployeesUnlocked, 2);
  // The index names the dearest line that can still be raised. Hiring, at 13157.9, gives 0; once
  // it is at its maximum, earning at 6637.2 narrowly beats speed at 6578.9 and gives 2.
  EXPECT_EQ(game->UpgradeMaxPriceIndex(), 0);
  game->isEmployeeCountMax = true;
  EXPECT_EQ(game->UpgradeMaxPriceIndex(), 2);

  game->totalMoney = Money();
  game->permanentEarningFactor = 2;
  game->UpdateMoney(true);
  // One upgrade has raised the earning from 500 to 520; the permanent factor doubles it, and
  // passing true pays four times that.
  EXPECT_DOUBLE_EQ(Balance(), 520 * 2 * 4);
}

TEST_F(Economy, ThePrestigeDiscountRoundsHalvesToEven) {
  // The expected seconds fit a base of 30: 30 × 0.75 = 22.5 gives 22, 30 × 0.95 = 28.5 gives 28,
  // and 30 × 0.25 = 7.5 gives 8. Rounding halves up would give 23 and 29 for the first two.
  for (const auto& [discount, seconds] : {std::pair{0.25f, 22}, {0.05f, 28}, {0.75f, 8}}) {
    DataManager::PrestigeMultiplier.Set(discount);
    // Index and factor go back to 1 in each round, so that every discount prices the same step.
    game->speedIndex = 1;
    game->timeToUpdateSpeedFactor = 1;
    game->UpdateEmployeeSpeed();
    EXPECT_NEAR(game->currentSpeedUpgradePrice.ToDouble(), 2500 * seconds, 1e-6) << discount;
  }
}

TEST_F(Economy, LinesStopAtTheirLimitsAndThenTakeNoMoney) {
  for (int i = 0; i < 120; ++i) {
    game->UpdateEmployeeSpeed();
    game->UpdateEmployeeCount();
    game->UpdateEmployeeEarning();
  }
  EXPECT_TRUE(game->isSpeedMax && game->isEmployeeCountMax);
  // The tolerance admits both 6.0 and 6.1, so the limit may be met one step of 0.1 either way.
  EXPECT_NEAR(game->employeeSpeed, 6.05, 0.051);
  EXPECT_EQ(game->truckBooster, 1);
  EXPECT_EQ(game->totalEmployeesUnlocked, 50);
  EXPECT_NEAR(game->timeToUpdateEarningFactor, 1.95, 0.051);
  EXPECT_EQ(Preferences::Instance().upgrade_time_seconds_hiring, 150);

  // With speed and hiring at their limits, neither a paid call nor a video may take money or add a
  // fifty-first employee.
  game->totalMoney = Money(7);
  game->UpdateEmployeeSpeed();
  game->UpdateEmployeeCount();
  game->UpdateEmployeeCountWithAd();
  EXPECT_EQ(Balance(), 7);
  EXPECT_EQ(game->totalEmployeesUnlocked, 50);
}

TEST_F(Economy, VideoUpgradesAreFreeAndLeavePricesAlone) {
  game->UpdateEmployeeEarningWithAd();
  game->UpdateEmployeeSpeedWithAd();
  game->UpdateEmployeeCountWithAd();
  EXPECT_EQ(Balance(), 0);
  // The average of the three prices is still 500, so no video has moved a price, while each index
  // has gone from 1 to 2.
  EXPECT_DOUBLE_EQ(game->GetUpgradesAverage().ToDouble(), 500);
  EXPECT_EQ(game->GetCurrentEarning().ToDouble(), 520);
  EXPECT_EQ(game->speedIndex + game->countIndex + game->earningIndex, 6);
}

TEST_F(Economy, AManagerRefundsFromTheOldPriceAndTheOfferFromTheNew) {
  game->totalMoney = Money(500);
  game->DecreaseUpgradeCost(20);
  keys::IsSecLimitedOfferActive.Set(1);
  game->UpdateEmployeeSpeed();
  // The 500 is spent in full. The manager gives back 20% of the old price, 100, and the offer a
  // quarter of the new one, about 1644.7.
  EXPECT_NEAR(Balance(), 100 + 6578.9 / 4, 0.1);

  game->DefaultUpgradeCost();
  // This key differs from the one set above by its last letter: it marks the offer as over, and it
  // wins although the other is still 1. The next upgrade therefore costs the full 500.
  keys::IsSecLimitedOfferActived.Set(1);
  game->totalMoney = Money(500);
  game->UpdateEmployeeCount();
  EXPECT_EQ(Balance(), 0);
}

TEST_F(Economy, DiggingBuffsFollowPaidUpgradesAndEndCleanly) {
  game->IncreaseDiggingEarning(50);
  game->UpdateEmployeeEarning();
  EXPECT_DOUBLE_EQ(game->GetCurrentEarning().ToDouble(), 780);
  game->DefaultDiggingEarning();
  EXPECT_DOUBLE_EQ(game->GetCurrentEarning().ToDouble(), 520);

  game->IncreaseTruckPower(20);
  game->IncreaseDiggingPower(50);
  game->UpdateEmployeeSpeed();
  // The buff works on the upgraded speed, 2.1 × 1.5 = 3.15; adding the upgrade to an already
  // buffed 3.0 would give 3.1.
  EXPECT_FLOAT_EQ(game->CurrentSpeed(), 3.15f);
  game->DefaultDiggingPower();
  EXPECT_FLOAT_EQ(game->CurrentSpeed(), 2.1f);
  // Ending the digging buff leaves the truck's own buff in force.
  EXPECT_FLOAT_EQ(game->CurrentSpeedForTruck(), 2.5f);
}

TEST_F(Economy, SurvivesARestartAndAPrestigeKeepsOnlyTheGems) {
  for (int i = 0; i < 15; ++i) game->UpdateEmployeeSpeed();
  for (int i = 0; i < 3; ++i) game->UpdateEmployeeEarning();
  game->UpdateEmployeeCount();
  game->totalMoney = Money(3.25, MoneyPrefix::bb);
  game->totalDiamonds = 42;
  // Gathers the values in one tuple, which is compared exactly and without tolerance, so a float
  // that loses a digit in the store fails the test.
  const auto state = [this] {
    return std::tuple(Balance(), game->totalDiamonds, game->GetUpgradesAverage().ToDouble(),
                      game->CurrentSpeed(), game->GetCurrentEarning().ToDouble(), game->speedIndex,
                      game->earningIndex, game->countIndex, game->timeToUpdateSpeedFactor,
                      game->timeToUpdateEarningFactor, game->timeToUpdateCountFactor,
                      game->totalEmployeesUnlocked, game->truckBooster);
  };
  const auto before = state();
  Relaunch();
  Open();
  EXPECT_FALSE(game->firstTimeStart);
  EXPECT_EQ(state(), before);

  CloseScene();
  // A cleared flag makes the next Open start the economy afresh. The kill that follows shows that
  // the fresh values have reached the store, with the 42 gems kept.
  DataManager::IsFirstTimeStart.Set(0);
  Open();
  Frames();
  KillAndRelaunch();
  Open();
  EXPECT_EQ(state(), std::tuple(0.0, 42, 500.0, 2.0f, 500.0, 1, 1, 1, 11.4f, 11.4f, 11.4f, 1, 2));
}

TEST_F(Economy, UnreadableAmountsStartAgainInsteadOfBecomingFree) {
  // Closing saves the amounts, so the broken texts must be planted afterwards or they would be
  // overwritten. One is cut off in the middle, the other is valid JSON without its fields.
  CloseScene();
  Store::Current().SetText("TotalMoney", "{\"value\":");
  Store::Current().SetText("EmployeeSpeedUpgradeAmount", "{}");
  Open();
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(game->currentSpeedUpgradePrice.ToDouble(), 500);
  EXPECT_TRUE(Log::Contains("EmployeeSpeedUpgradeAmount"));
}

TEST_F(Economy, ACountUpEndsOnExactlyItsAmount) {
  game->totalMoney = Money(1234);
  game->UpdateMoney(Money(77777));
  Wait(0.9);
  EXPECT_EQ(Balance(), 1234);
  Wait(0.6);
  // The count starts about one second after the call and runs for about another, so at 1.5 seconds
  // half is in: 1234 + 77777 / 2 is about 40122.
  EXPECT_NEAR(Balance(), 40000, 3000);
  Wait(1);
  EXPECT_EQ(Balance(), Money(79011).ToDouble());
}

TEST_F(Economy, CountUpsKeepWhatIsEarnedAndSpentMeanwhile) {
  game->totalDiamonds = 5;
  game->UpdateDiamonds(100);
  game->UpdateDiamonds(7);
  game->CoinsAddIntervals(Money(10000), 1);
  game->CoinsAddIntervals(Money(300), 1.2f);
  Wait(1.5);
  game->DetectDiamonds(20);
  game->UpdateMoney(true);
  game->UpdateEmployeeSpeed();
  Wait(1);
  // 5 + 100 + 7 - 20 = 92: the spending in the middle of two running counts is not undone when
  // they end.
  EXPECT_EQ(game->totalDiamonds, 92);
  EXPECT_NEAR(Balance(), 10300 + 2000 - 500, 1e-6);
  EXPECT_TRUE(game->isGuideCalled);
}

TEST_F(Economy, WhatIsNotYetCountedIsInEverySaveOnce) {
  // The last case lets the count finish after the Blink, so an amount that a save already covered
  // must not be added a second time.
  const std::function<void()> interruptions[] = {
      [this] { Relaunch(); },
      [this] { CloseScene(); },
      [this] { app->Blink(), KillAndRelaunch(); },
      [this] { app->Blink(), Wait(3), Relaunch(); },
  };
  int rewards = 0;
  for (const auto& interrupt : interruptions) {
    // At 0.0 seconds nothing has been counted yet, at 1.4 a part has.
    for (double seconds : {0.0, 1.4}) {
      game->UpdateDiamonds(200);
      game->UpdateMoney(Money(5000));
      Wait(seconds);
      interrupt();
      Open();
      // Raises the number of rewards first, since the next check uses the new value.
      EXPECT_EQ(game->totalDiamonds, 200 * ++rewards);
      EXPECT_NEAR(Balance(), 5000 * rewards, 1e-6);
    }
  }
}

TEST_F(Economy, BoostsMultiplyAndTheSpeedBoosterEndsAfterHalfAMinute) {
  std::vector<int> uses;
  Wait(2);
  EventManagerScript::OnAchievementComplete().Subscribe(*game, [&](AchievementType type, int value) {
    if (type == AchievementType::SpeedBooster) uses.push_back(value);
  });

  game->ActivateSpeedBooster();
  game->UpdateBooster(3);
  game->SetBooster(1.5f);
  // 2.0 × 2 × 3 = 12: the 1.5 does not replace the stronger 3, and takes effect only after
  // HideBooster below.
  EXPECT_FLOAT_EQ(game->CurrentSpeed(), 12);
  Wait(10);
  game->ActivateSpeedBooster();
  // 29.9 seconds after the first activation. The second one, at 10 seconds, counts as a use but
  // does not prolong the booster, which is over at 30.1.
  Wait(19.9);
  EXPECT_FLOAT_EQ(game->CurrentSpeed(), 12);
  Wait(0.2);
  EXPECT_FLOAT_EQ(game->CurrentSpeed(), 6);
  game->HideBooster();
  game->SetBooster(1.5f);
  EXPECT_FLOAT_EQ(game->CurrentSpeed(), 3);
  EXPECT_EQ(uses, (std::vector{1, 2}));
}

}  // namespace
}  // namespace pelvaro
