/*
 * Lets bulldozers, trucks and super boosts work in the running game and checks what they earn, how
 * long they take and which layers they finish. Tests start from a fresh game or from a pit dug to
 * a given layer, then wait on shared progress such as layersCompleted instead of counting frames.
 * Expected pay is built from payments of 500 coins.
 */
#include "engine/scene/Time.h"
#include "game/construction/BuildablePart.h"
#include "game/construction/ConstructionManager.h"
#include "game/world/machines/BladeHandler.h"
#include "support/Digging.h"

namespace {

using namespace engine;
using namespace pelvaro;
using State = BulldozerMovementState;

TEST_F(Digging, ADigPaysTheSameAtAnySpeed) {
  struct Case {
    int layers;
    float speed;
    // Payments expected for one dig: 5 make 2500 coins and 9 make 4500, at whatever speed.
    int payments;
  };
  // Both pay levels are tried slow and very fast, since a fast bulldozer covers much of its path
  // in one frame and must not skip a payment.
  for (const Case c : {Case{20, 2, 5}, {20, 37, 5}, {300, 400, 5}, {521, 6, 9}, {760, 400, 9}}) {
    SCOPED_TRACE(c.speed);
    EnterPitAt(0, c.layers);
    SetSpeed(c.speed);
    // Zeroed after entering, so that only this dig is counted.
    SetCoins(0);
    ASSERT_TRUE(WaitUntil([&] { return Layers().layersCompleted > c.layers; }));
    EXPECT_EQ(Coins(), c.payments * 500);
    Quit();
  }
}

TEST_F(Digging, WithoutEarningPointsOnlyTheFinishedDigPays) {
  Tune("new_earning", 0);
  EnterGame();
  ASSERT_TRUE(WaitUntil([] { return Layers().layersCompleted == 1; }));
  EXPECT_EQ(Coins(), 500);
}

TEST_F(Digging, AtTheStartingSpeedADigAndItsWayBackTakeWhatThePricesAssume) {
  EnterGame();
  ASSERT_TRUE(WaitUntil([] { return Layers().layersCompleted == 1; }));
  // Timed from the end of one dig to the end of the next, so the way back is included.
  const double start = Time::Scaled();
  ASSERT_TRUE(WaitUntil([] { return Layers().layersCompleted == 2; }));
  EXPECT_NEAR(Time::Scaled() - start, 11.4, 0.3);
}

TEST_F(Digging, HiresAlternateUntilTenBulldozersAndComeBackAfterARelaunch) {
  EnterGame();
  // The total includes the bulldozer the game starts with: 5 machines are 3 bulldozers and 2
  // trucks.
  HireUpTo(5);
  EXPECT_EQ(TextOf("bulldozerCount"), "Bulldozer 3/10");
  EXPECT_EQ(TextOf("truckCount"), "Truck 2/40");
  ExpectTextsFitInEveryLanguage();

  // A hire bought while the fleet is still returning must not count twice.
  Relaunch();
  HireUpTo(6);
  Wait(15);
  EXPECT_EQ(Fleet().bullDozerCount, 3);
  EXPECT_EQ(Fleet().dumperTruckCount, 3);

  HireUpTo(50);
  // One hire beyond 10 + 40 must leave both counts as they are.
  Fleet().HireNewMachine();
  Wait(1);
  EXPECT_EQ(Fleet().bullDozerCount, 10);
  EXPECT_EQ(Fleet().dumperTruckCount, 40);
  // Index 10 is the eleventh truck; after ten bulldozers the targets start over at the first.
  EXPECT_EQ(Fleet().loaderTruckList[10]->target, &FirstBulldozer());
  EXPECT_EQ(TextOf("truckCount"), Tr("Max"));
  EXPECT_TRUE(IsShowing("shutter"));
  EXPECT_FALSE(IsShowing("tempBulldozer"));
}

TEST_F(Digging, AnUnloadedBulldozerDropsItsHeapAndGoesOnWhereItWas) {
  EnterGame();
  BullDozerScript& bulldozer = FirstBulldozer();
  ASSERT_TRUE(WaitUntil([] { return IsShowing("bulldozerPatch"); }));
  ASSERT_TRUE(WaitUntil([&] { return bulldozer.bulldozerMovementState == State::BackToPosition; }));

  const Vec3 stop = bulldozer.Owner().Position();
  bulldozer.Unload();
  Wait(0.4);
  // Repeats the call while the machine is still held. It stands at its stop 0.7 after the first
  // call and has resumed BackToPosition by 0.85, so the repeat must not overwrite the state to
  // return to.
  bulldozer.Unload();
  Wait(0.3);
  EXPECT_EQ(bulldozer.Owner().Position(), stop);
  Wait(0.15);
  EXPECT_EQ(bulldozer.bulldozerMovementState, State::BackToPosition);
  EXPECT_FALSE(IsShowing("bulldozerPatch"));
  EXPECT_EQ(bulldozer.bladeHandler->collisionCounter, 0);
}

TEST_F(Digging, ATruckSendsItsLoadAndTakesNoBrickWhenThePartIsComplete) {
  EnterGame();
  Economy().IncreaseTruckCapacity(15);
  HireUpTo(2);
  const TruckScript& truck = *Fleet().loaderTruckList.at(0);
  const BuildablePart& part = *ConstructionManager::Instance()->buildableParts.at(0);
  ASSERT_TRUE(WaitUntil([&] { return part.counter > 0; }));
  const double start = Time::Scaled();
  ASSERT_TRUE(WaitUntil([&] { return truck.truckState == TruckState::BackToDefaultPosition; }));
  // One full load at the raised capacity.
  EXPECT_EQ(part.counter, 230);
  EXPECT_NEAR(Time::Scaled() - start, 11.5, 0.2);

  ASSERT_TRUE(WaitUntil([&] { return part.isCompleted; }, 200));
  // Gives bricks still in flight time to land before none may show.
  Wait(3);
  EXPECT_EQ(CountShowing("brick"), 0);
  EXPECT_FALSE(truck.patch->IsActive());
}

TEST_F(Digging, SuperBoostsTakeTurnsAtFourPatternsAndEachDigsTenLayers) {
  EnterGame();
  // Idles the ordinary bulldozer, whose layers and pay would otherwise spoil the exact totals
  // below.
  FirstBulldozer().bulldozerMovementState = State::Idle;
  // Lanes visible right after each activation. The fifth entry repeats the first, as the patterns
  // start over after four.
  const std::vector<std::vector<int>> firstToAppear{{4, 5}, {0}, {1, 3, 5, 7, 9}, {9}, {4, 5}};
  for (const auto& expected : firstToAppear) {
    const int dug = Layers().layersCompleted;
    SetCoins(0);
    Economy().ActivateSuperBooster();
    std::vector<int> lanes;
    for (int lane = 0; lane < 10; ++lane) {
      if (Super(lane).IsActive()) lanes.push_back(lane);
    }
    EXPECT_EQ(lanes, expected);
    ASSERT_TRUE(WaitUntil([] { return !IsShowing("superBulldozer"); }));
    EXPECT_EQ(Layers().layersCompleted, dug + 10);
    EXPECT_EQ(Coins(), 10 * 5 * 500);
  }
}

TEST_F(Digging, ASuperBoostAtTheEndOfAnAreaDigsEachLayerWhereItWasReserved) {
  EnterPitAt(0, 774);
  Economy().ActivateSuperBooster();
  Wait(1);
  for (int lane = 0; lane < 10; ++lane) {
    // The boost reserves the ten layers from 775 on. Lanes 5 to 9 take 775 to 779, the end of the
    // first area, and lanes 0 to 4 take layers 0 to 4 of the next.
    const DigAbleLayers& area = *Layers().digAbleLayers[lane < 5 ? 1 : 0];
    EXPECT_EQ(Super(lane).path, area.layerPath[lane < 5 ? lane : 770 + lane]);
  }
}

TEST_F(Digging, ASecondSuperBoostLeavesNoLayerHalfDug) {
  EnterGame();
  FirstBulldozer().bulldozerMovementState = State::Idle;
  Economy().ActivateSuperBooster();
  Wait(2);
  // Comes while the first boost is still digging; both must finish their ten layers, 20 together.
  Economy().ActivateSuperBooster();
  ASSERT_TRUE(WaitUntil([] { return !IsShowing("superBulldozer"); }));
  EXPECT_EQ(Layers().layersCompleted, 20);
  EXPECT_EQ(CountShowing("chunkSet"), 1);

  // Sends out a single lane, which must reserve and finish one layer of its own: 20 becomes 21.
  Super(3).OnPool();
  ASSERT_TRUE(WaitUntil([] { return !IsShowing("superBulldozer"); }));
  EXPECT_EQ(Layers().layersCompleted, 21);
}

TEST_F(Digging, ASuperBoostThatIsSwitchedOffReservesNothing) {
  Tune("bonus_super", 0);
  EnterGame();
  Economy().ActivateSuperBooster();
  // The one layer counted is there without the boost, which would have reserved ten more.
  EXPECT_EQ(Layers().layerCount, 1);
}

TEST_F(Digging, FlyInsReachTheirBalanceAndLeave) {
  EnterGame();
  ParticleManager::Instance()->ShowCoinsParticle();
  const Vec2 balance = ActiveObjectsNamed("totalMoney").at(0)->Get<Box>().ScreenRect().Centre();
  const Object& coin = ActiveObjectsNamed("moveAbleCoins").at(0)->Child(0);
  // The coin hides on arrival but keeps its last position, which is then compared with the
  // balance; its holder goes afterwards.
  ASSERT_TRUE(WaitUntil([&] { return !coin.IsActive(); }, 2));
  EXPECT_LT(glm::distance(coin.Get<Box>().ScreenRect().Centre(), balance), 2);
  EXPECT_TRUE(WaitUntil([] { return !IsShowing("moveAbleCoins"); }, 2));
}

}  // namespace
