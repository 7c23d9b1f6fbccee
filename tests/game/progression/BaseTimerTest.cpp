/*
 * Drives a BaseTimer through a subclass that counts its two hooks instead of acting on them. One
 * test carries a running countdown over a relaunch by way of the store, so the second timer object
 * must pick up where the first stopped. The other counts calls as the object is hidden and shown.
 */
#include "game/progression/BaseTimer.h"

#include "engine/ui/graphics/Label.h"
#include "game/core/DataManager.h"
#include "support/EngineTest.h"

namespace pelvaro {
namespace {

using namespace engine;

struct CountingTimer : BaseTimer {
  void CheckOnEnable() override { ++checks; }
  void OnTimeFinished() override { ++finishes; }

  int checks = 0;
  int finishes = 0;
};

class BaseTimerTest : public EngineTest {
 protected:
  static CountingTimer& Open(bool isAutoStart) {
    const auto build = [isAutoStart](Object& object) {
      auto& timer = object.Add<CountingTimer>();
      timer.timerName = "Gift";
      timer.maxTimeInSec = 1;
      timer.isAutoStart = isAutoStart;
      timer.timerText = object.AddChild("timerText").Add<Label>("", TextStyle{});
    };
    return Build(build).Get<CountingTimer>();
  }
};

TEST_F(BaseTimerTest, TicksOnlyOnceStartedAndEndsOnceThoughTheGameWasClosed) {
  CountingTimer& timer = Open(false);
  Wait(2);
  EXPECT_FALSE(timer.canClaim);

  timer.StartTimer(86400);
  Wait(0.5);
  EXPECT_EQ(timer.timerText->Text(), "Free after 23:59:59");
  EXPECT_EQ(Store::Current().GetFloat("maxEarningBoosterTimeGift"), 86400);
  EXPECT_TRUE(Store::Current().HasKey("boosterRewardTimeGift"));

  // Half a second has run, so 86400 - 0.5 - 86398 leaves 1.5 seconds: still closed after one
  // second, over after two.
  Relaunch(86398);
  CountingTimer& later = Open(true);
  Wait(1);
  EXPECT_FALSE(later.canClaim);
  Wait(1);
  EXPECT_TRUE(later.canClaim);
  EXPECT_EQ(later.finishes, 1);
}

TEST_F(BaseTimerTest, HearsOfTheVipClubOnceAndOnlyWhileShown) {
  CountingTimer& timer = Open(true);
  timer.SetActive(false);
  DataManager::VipClubPurchased();
  EXPECT_EQ(timer.checks, 1);
  // Showing the timer and the purchase that follows add one call between them, not two.
  timer.SetActive(true);
  DataManager::VipClubPurchased();
  EXPECT_EQ(timer.checks, 2);
}

}  // namespace
}  // namespace pelvaro
