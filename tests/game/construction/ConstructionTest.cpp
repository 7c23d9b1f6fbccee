/*
 * Exercises the building of the city part by part: which part trucks are sent to, how stones fill
 * it, what finishing it changes and what a save brings back. The tests play the trucks themselves
 * by asking the manager for the next stone of a part and showing it. Progress is entered through
 * stored values before the game starts and read back the same way. Later cases cover the flying
 * bricks, the reveal of the canal and the routes of the trucks.
 */
#include "engine/input/TouchCamera.h"
#include "engine/render/Model.h"
#include "game/construction/BrickMovementScript.h"
#include "game/construction/Buildable.h"
#include "game/construction/BuildableChunks.h"
#include "game/construction/BuildablePart.h"
#include "game/construction/ConstructionManager.h"
#include "game/construction/ShakeOnEnable.h"
#include "game/world/CameraController.h"
#include "game/world/effects/ParticleManager.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/MachineManagers.h"
#include "scenes/city/CityPlan.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

/// A new player has no truck, so only the test delivers stones.
class Construction : public Playing {
 protected:
  static ConstructionManager& Order() { return *ConstructionManager::Instance(); }
  static BuildablePart& Part(int index) { return *Order().buildableParts.at(index); }
  static int PartOf(std::string_view lot) { return city::Plan::Current().LotNamed(lot).part; }
  static TouchCamera& View() { return *LayerManager::Instance()->cameraController->mobileTouchCamera; }

  // Every request takes the next stone of the part, so asking counts as delivering.
  static void Deliver(int part, int stones) {
    for (int stone = 0; stone < stones; ++stone) Order().GetTargetObject(part).Show();
  }
  // The request after the last stone is the one that finishes a part, hence the extra one, which
  // yields an empty stone.
  static void Complete(int part) { Deliver(part, Part(part).chunksRequiredToBuild + 1); }
  /// Sends loads as trucks would, until that part is the current one.
  void BuildUpTo(int part) {
    while (Order().buildableIndex < part) {
      const int target = Order().AssignTargetToLoaders();
      // Earlier parts that are full of trucks push the assignment onwards. Once it reaches the
      // wanted part there is nothing left to send before it.
      if (target >= part) return;
      Complete(target);
      // The next building hands out no stones until its model is there, so it is given time to
      // arrive. Roads need no pause.
      if (Order().IsBuilding(target)) Wait(2.5);
    }
  }

  void EnterWith(int finishedParts, int stones = 0) {
    // Marks the player as a returning one. Without it the stored progress below is wiped on entry.
    Preset("IsFirstTimeStartConstructionManager", 1);
    Preset("totalChunksBuilt", finishedParts);
    Preset("TotalChunksAdded", stones);
    EnterGame();
    // The stones are restored some frames after the scene has loaded. Until then a part's counter
    // reads 0.
    Frames(3);
  }
  static std::pair<int, int> Saved() {
    return {ConstructionManager::TotalChunksBuilt.Get(), ConstructionManager::TotalChunksAdded.Get()};
  }
};

TEST_F(Construction, ABuildingIsFinishedByTheRequestAfterItsLastStone) {
  EnterWith(0);
  BuildablePart& cottage = Part(0);
  Deliver(0, cottage.chunksRequiredToBuild);
  EXPECT_FALSE(cottage.isCompleted);
  EXPECT_TRUE(cottage.plot->IsActive());

  // The empty stone tells the caller that the part is done. This very request shows the finished
  // building, hides the plot and moves the index on.
  EXPECT_FALSE(Order().GetTargetObject(0));
  EXPECT_TRUE(IsShowing("Cottage"));
  EXPECT_FALSE(cottage.plot->IsActive());
  EXPECT_EQ(Order().buildableIndex, 1);
  EXPECT_EQ(BuildablePart::BuildAchievementCounter.Get(), 1);

  // After this pause the finished building has its normal material and its extras at full height,
  // and the model made of stones has left memory.
  Wait(3.5);
  EXPECT_EQ(cottage.meshRenderer->material, ParticleManager::Instance()->gameData.defaultBuildingMaterial);
  EXPECT_FLOAT_EQ(cottage.extraObjects.back()->LocalScale().y, 1);
  EXPECT_TRUE(cottage.extraObjects.back()->IsActive());
  EXPECT_FALSE(cottage.buildable);
  EXPECT_FALSE(Assets::IsInMemory("Building_1"));
  EXPECT_GT(CountEvents("BuildingComplete"), 0);
}

TEST_F(Construction, ARoadTakesTwoTrucksAndABuildingTakesAll) {
  EnterWith(1);
  // Ten requests go twice to part 1, three times to part 2 and five times to part 3, a building,
  // which keeps taking trucks.
  for (const int expected : {1, 1, 2, 2, 2, 3, 3, 3, 3, 3})
    EXPECT_EQ(Order().AssignTargetToLoaders(), expected);
  EXPECT_NE(Order().GetBuildingPath(), Order().GetBuildingPath());
}

TEST_F(Construction, ABuildingNeverTakesTheModelOfTheOneJustFinished) {
  EnterWith(0);
  // Gives the second building's model time to load, so that part 3 can take stones the moment the
  // first is done. The next test leaves this pause out and gets nothing.
  Wait(6);
  Complete(0);
  Deliver(3, 10);
  EXPECT_EQ(Part(3).buildable->Owner().Name(), "Building_2");
  Wait(3);
  EXPECT_EQ(std::ssize(Part(3).buildable->stones), Part(3).chunksRequiredToBuild);
}

TEST_F(Construction, APartWithNoModelYetHandsOutNothing) {
  EnterWith(0);
  Complete(0);
  EXPECT_FALSE(Order().GetTargetObject(3));
  EXPECT_EQ(Part(3).counter, 0);
  EXPECT_TRUE(Log::Contains("Building Not Found"));
}

TEST_F(Construction, TheSaveDescribesTheFirstUnfinishedPart) {
  EnterWith(1);
  // Six assignments reach part 3, which leaves three parts open at once.
  for (int truck = 0; truck < 6; ++truck) Order().AssignTargetToLoaders();
  Deliver(1, 40);
  Complete(2);
  Deliver(3, 70);
  Order().SaveData();
  // Part 1 is the first unfinished one, so its 40 stones are saved, although part 2 is complete
  // and part 3 has 70.
  EXPECT_EQ(Saved(), std::pair(1, 40));

  Complete(1);
  Relaunch();
  Frames(3);
  EXPECT_TRUE(Part(2).targetObject->IsActive());
  // With part 1 done as well, the index passes the already finished part 2 and stops at part 3.
  EXPECT_EQ(Order().buildableIndex, 3);
  EXPECT_EQ(Part(3).counter, 70);
}

TEST_F(Construction, ABuildingSavedAtItsCompletionSurvivesAKill) {
  EnterWith(3, 100);
  Complete(3);
  // SaveData is not called here: finishing the part must itself have stored the progress before
  // the kill.
  Frames();
  KillAndRelaunch();
  Frames(3);
  // Parts 0 and 3 are the buildings among the first four. The 100 stones saved for part 3 must not
  // reappear in part 4.
  EXPECT_EQ(Order().CountFinishedBuildings(), 2);
  EXPECT_EQ(Part(4).counter, 0);
}

TEST_F(Construction, ASaveBeforeTheRestoreKeepsTheStones) {
  EnterWith(3, 100);
  const Ref<ConstructionManager> old = Order();
  Scenes::Load("GamePlayNew");
  // The reference turns empty when the old scene's manager is destroyed. Waiting for that as well
  // keeps the test from saving through the old one.
  ASSERT_TRUE(WaitUntil([&] { return !old && ConstructionManager::Instance(); }));
  ASSERT_EQ(Part(3).counter, 0);
  // The counter still reads 0 here, and writing it out would lose the 100 stones.
  Order().SaveData();
  EXPECT_EQ(Saved(), std::pair(3, 100));
}

TEST_F(Construction, ANewCityForgetsTheOldOneEvenWhenKilledAtOnce) {
  // The flag for a returning player is left out on purpose, so these values count as leftovers of
  // an old city.
  Preset("totalChunksBuilt", 30);
  Preset("TotalChunksAdded", 50);
  EnterGame();
  KillAndRelaunch();
  EXPECT_EQ(Order().totalChunksBuilt, 0);
  EXPECT_EQ(Saved(), std::pair(0, 0));
}

TEST_F(Construction, EverySiteIsInReachOfTheCameraAndTheLastEndsTheHauling) {
  EnterWith(0);
  Economy().UpdateEmployeeCountWithAd();
  ASSERT_EQ(MachineManagers::Instance()->loaderTruckList.size(), 1u);
  // Stops the one truck from hauling, so that the stones come from this test alone.
  MachineManagers::Instance()->SetEnabled(false);
  for (const city::Lot& lot : city::Plan::Current().lots) {
    BuildUpTo(lot.part);
    Deliver(lot.part, 1);
    EXPECT_TRUE((Rect{View().boundaryMin, View().boundaryMax}.Contains(lot.area.Centre()))) << lot.name;
  }
  BuildUpTo(Order().PartCount());
  EXPECT_EQ(Order().CountFinishedBuildings(), 26);
  EXPECT_TRUE(MachineManagers::Instance()->loaderTruckList.empty());
  // With nothing left to build the assignment falls back to part 1, while the path is empty.
  EXPECT_EQ(Order().AssignTargetToLoaders(), 1);
  EXPECT_FALSE(Order().GetBuildingPath());
}

TEST_F(Construction, ABrickShowsItsStoneWhenItLandsOrIsTakenAgain) {
  EnterWith(0);
  const Stone first = Order().GetTargetObject(0);
  std::vector<int> shown;
  Part(0).buildable->stoneShown.Subscribe(Order(), [&](int index) { shown.push_back(index); });
  BuildableChunks& brick = ParticleManager::Instance()->GetBuildableChunk();
  // The brick falls from 12 units up and lands between 0.9 and 1.05 seconds later. Its stone must
  // not show before that.
  brick.StartMoving(first, first.Position() + kUp * 12.0f, false);
  Wait(0.9);
  EXPECT_THAT(shown, testing::IsEmpty());
  Wait(0.15);
  EXPECT_THAT(shown, testing::ElementsAre(0));
  EXPECT_FALSE(brick.IsActive());

  brick.StartMoving(Order().GetTargetObject(0), kUp * 50.0f, false);
  // Taking the brick again while it is in flight shows stone 1 at once, so the stone is not lost.
  // The last argument makes stone 2 appear without a flight.
  brick.StartMoving(Order().GetTargetObject(0), kUp * 50.0f, true);
  EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2));
}

TEST_F(Construction, ADroppedBrickGivesWayToItsTarget) {
  Ref<Object> target;
  Ref<BrickMovementScript> brick;
  LaunchInto([&](Object& root) {
    target = root.AddChild("target").SetActive(false);
    brick = root.AddChild("brick").Add<BrickMovementScript>();
  });
  // The brick covers its 5 units in between 0.5 and 0.7 seconds. Then the two swap: the target
  // appears and the brick goes.
  brick->SetBrickPosition(*target, {5, 0, 0});
  Wait(0.5);
  EXPECT_FALSE(target->IsActive());
  Wait(0.2);
  EXPECT_TRUE(target->IsActive());
  EXPECT_FALSE(brick->IsActive());
}

TEST_F(Construction, TheCanalIsRevealedOnceAndThenStaysOpen) {
  // The plan is read from a running game, so one is entered just to learn the part's number, then
  // quit before the real start.
  EnterGame();
  const int opener = PartOf(city::kCanalOpener);
  Quit();
  EnterWith(opener);
  const auto waterHeight = [] { return ActiveObjectsNamed("waterLayer").at(0)->LocalPosition().y; };
  EXPECT_EQ(waterHeight(), 0);

  Complete(opener);
  // The camera is out of the player's hands at 3.2 seconds and back by 9.8, when the water stands
  // at 4.
  Wait(3.2);
  EXPECT_FALSE(View().IsEnabled());
  Wait(1.1);
  Look("canalSinking");
  Wait(5.5);
  Look("canalOpen");
  EXPECT_TRUE(View().IsEnabled());
  EXPECT_FLOAT_EQ(waterHeight(), 4);
  EXPECT_FLOAT_EQ(ActiveObjectsNamed("bridge").at(0)->LocalScale().y, 1);

  // After a restart the canal must be open straight away, with no second reveal that takes the
  // camera.
  Relaunch();
  EXPECT_TRUE(View().IsEnabled());
  EXPECT_FLOAT_EQ(waterHeight(), 4);
  EXPECT_TRUE(IsShowing("bridge"));
}

TEST_F(Construction, TrucksKeepToStreetsThatAreBuilt) {
  // An empty scene is enough here, as only the city plan is read.
  LaunchInto([](Object&) {});
  const city::Plan& plan = city::Plan::Current();
  const auto isOnRoad = [&](Vec3 point, int part) {
    // Points beyond x = -11 are accepted anywhere. West of that, a point needs a street finished
    // before the part under construction.
    return point.x > -11 || std::ranges::any_of(plan.streets, [&](const city::Street& street) {
             // The first building is reached over the bare track from the gate.
             const bool isOpen = street.part < part || &street == &plan.streets.front();
             // A straight street has no extent across its direction, so the 4 gives it a width.
             const Rect road = Rect::Around(street.Middle(), glm::abs(street.to - street.from) + 4.0f);
             return isOpen && road.Contains({point.x, point.z});
           });
  };
  for (int part = 0; part < std::ssize(plan.parts); ++part) {
    for (const auto* ways : {&plan.parts[part].ways, &plan.parts[part].waysBack}) {
      for (const city::Line& way : *ways) {
        // Adding to leg instead of subtracting from the unsigned size keeps an empty or one-point
        // way from wrapping round.
        for (std::size_t leg = 0; leg + 1 < way.size(); ++leg) {
          // Walks the leg in steps of one unit: a leg of 2.5 is checked at 0, 1 and 2. MoveTowards
          // stops on the end point itself, so the exact comparison ends the loop.
          for (Vec3 point = way[leg]; point != way[leg + 1]; point = MoveTowards(point, way[leg + 1], 1)) {
            ASSERT_TRUE(isOnRoad(point, part)) << "part " << part << " at " << point.x << ", " << point.z;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace pelvaro
