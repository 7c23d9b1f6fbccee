#include <map>
#include <set>

#include "engine/scene/Time.h"
#include "game/construction/ConstructionManager.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/BullDozerScript.h"
#include "game/world/machines/MachineManagers.h"
#include "game/world/machines/TruckScript.h"
#include "playtest/Bot.h"
#include "playtest/Savegames.h"
#include "scenes/city/CityPlan.h"
#include "scenes/world/SitePlan.h"
#include "support/GameTest.h"

namespace pelvaro {
namespace {

using namespace engine;

/// Notes, frame by frame, where machines have been that they should not.
class TrafficWatch : public Component {
 public:
  std::set<std::string> trespasses;
  int unloadingFrames = 0;
  /// Those of them in which the truck stood in another, or nearer to it than a small gap.
  int stackedFrames = 0;
  int drivingFrames = 0;
  /// Those of them in which a truck ran into, or right on the tail of, one going the same way.
  int tailgatingFrames = 0;
  /// The longest a truck stood still on its way, in seconds of play.
  double longestStand = 0;
  /// How often a driving truck came to a halt: stood still for longer than one step of the machines.
  int halts = 0;

 private:
  /// An unloading truck faces north, 4 long along z. Side by side, trucks stand 2.6 apart across x.
  static constexpr Vec2 kApart{2.3f, 5};
  /// Trucks for the first piece of road wait in the gate.
  const Rect kCityAndGate{site::kCity.min, site::kCity.max + Vec2{1, 0}};
  /// A truck is 2 wide and 4 long; one that follows another keeps at least half a unit behind it.
  static constexpr Vec2 kTailRoom{2, 4.5f};
  /// Headings closer than this make the same way.
  static constexpr float kSameWay = 0.7f;

  static bool IsDriving(TruckState state) {
    switch (state) {
      case TruckState::Idle:
      case TruckState::Loading:
      case TruckState::UnLoading:
      case TruckState::None: return false;
      default: return true;
    }
  }

  void WatchTails(const std::vector<Ref<TruckScript>>& trucks) {
    for (const auto& truck : trucks) {
      if (!truck->IsActive() || !IsDriving(truck->truckState)) continue;
      const Object& body = truck->Owner();
      const auto onItsTail = [&](const Ref<TruckScript>& other) {
        if (other == truck || !other->IsActive()) return false;
        const Vec3 apart = body.ToLocal(other->Owner().Position());
        return glm::dot(body.Forward(), other->Owner().Forward()) > kSameWay &&
               std::abs(apart.x) < kTailRoom.x && std::abs(apart.z) < kTailRoom.y;
      };
      ++drivingFrames;
      if (std::ranges::any_of(trucks, onItsTail)) ++tailgatingFrames;
    }
  }

  /// Where a truck was at the last frame, and how long it has stood there on its way.
  /// A frame may pass with no step of the machines, in which nothing moves.
  static constexpr double kOneStep = 0.02;
  struct Stand {
    Vec3 at;
    double seconds = 0;
  };
  std::map<const TruckScript*, Stand> _stands;

  void WatchStands(const std::vector<Ref<TruckScript>>& trucks) {
    for (const auto& truck : trucks) {
      Stand& stand = _stands[truck.Get()];
      const Vec3 at = truck->Owner().Position();
      const bool stands = truck->IsActive() && IsDriving(truck->truckState) && at == stand.at;
      const bool wasHalted = stand.seconds > kOneStep;
      stand = {at, stands ? stand.seconds + Time::Delta() : 0};
      if (!wasHalted && stand.seconds > kOneStep) ++halts;
      longestStand = std::max(longestStand, stand.seconds);
    }
  }

  void OnLateFrame() override {
    const MachineManagers& fleet = *MachineManagers::Instance();
    for (const auto& bulldozer : fleet.bullDozerList) Watch(bulldozer->Owner());
    std::vector<Vec3> unloading;
    for (const auto& truck : fleet.loaderTruckList) {
      const Vec3 at = truck->Owner().Position();
      if (truck->IsActive()) Watch(truck->Owner());
      if (truck->IsActive() && truck->truckState == TruckState::None && kCityAndGate.Contains({at.x, at.z}))
        unloading.push_back(at);
    }
    for (const Vec3& at : unloading) {
      const auto tooNear = [&](Vec3 other) {
        return std::abs(at.x - other.x) < kApart.x && std::abs(at.z - other.z) < kApart.y;
      };
      ++unloadingFrames;
      if (std::ranges::count_if(unloading, tooNear) > 1) ++stackedFrames;
    }
    WatchTails(fleet.loaderTruckList);
    WatchStands(fleet.loaderTruckList);
  }

  void Watch(const Object& machine) {
    const int area = LayerManager::Instance()->digAbleLayersCompleted;
    // Machines are hired in the garage's doors, so only what lies behind those counts.
    const Rect camp{site::kCamp.min + Vec2{0, 2}, site::kCamp.max};
    for (const Vec3& corner : {Vec3{-1, 0, -2}, Vec3{1, 0, -2}, Vec3{-1, 0, 2}, Vec3{1, 0, 2}}) {
      const Vec3 point = machine.ToWorld(corner);
      const auto keepOut = [&](const Rect& ground, std::string_view name) {
        if (ground.Contains({point.x, point.z})) trespasses.emplace(name);
      };
      for (const city::Lot& lot : city::Plan::Current().lots) keepOut(lot.area, lot.name);
      keepOut(city::kPark, "park");
      keepOut(site::AtArea(camp, area), "camp");
      keepOut(site::kHelipad, "helipad");
    }
  }
};

constexpr double kMinute = 60;
/// A truck in a crowd halts less than once in two seconds of driving, at sixty frames a second.
constexpr int kFramesPerHalt = 120;

class Hauling : public GameTest {
 protected:
  /// Launches, and watches the machines from the first frames of the game on.
  const TrafficWatch& LaunchAndWatch() {
    Launch();
    for (int turn = 0; turn < 120 && !MachineManagers::Instance(); ++turn) Autoplay(*this, 1);
    return MachineManagers::Instance()->Owner().AddChild("watch").Add<TrafficWatch>();
  }
};

TEST_F(Hauling, WhileTheCityIsBuiltNoMachineDrivesThroughItAndTrucksUnloadApart) {
  const TrafficWatch& watch = LaunchAndWatch();
  const ConstructionManager& construction = *ConstructionManager::Instance();

  Autoplay(*this, 150 * kMinute);
  ASSERT_EQ(construction.CountFinishedBuildings(), 26);
  EXPECT_THAT(watch.trespasses, testing::IsEmpty());
  EXPECT_GT(watch.unloadingFrames, 0);
  EXPECT_EQ(watch.stackedFrames, 0) << "of " << watch.unloadingFrames;
  EXPECT_GT(watch.drivingFrames, 0);
  // Trucks keep their distance behind one another. One that pulls onto a way just after another passed may be
  // close to it for a moment.
  EXPECT_LT(watch.tailgatingFrames, watch.drivingFrames / 100) << "of " << watch.drivingFrames;
  EXPECT_LT(watch.longestStand, 5);
}

TEST_F(Hauling, AFullFleetBuildsTheWholeCityAndNoTruckWaitsLong) {
  WithStore([](Store& store) { savegames::CityUnderWay(store, MachineManagers::kFleetSize, 0); });
  const TrafficWatch& watch = LaunchAndWatch();
  const ConstructionManager& construction = *ConstructionManager::Instance();
  const auto& trucks = MachineManagers::Instance()->loaderTruckList;
  ASSERT_TRUE(WaitUntil([&] { return trucks.size() == MachineManagers::kMaxTrucks; }, 5 * kMinute));

  // Forty trucks crowd the roads and the pit: waits that lock, or that last, would hold up the city for good.
  Autoplay(*this, 60 * kMinute);
  ASSERT_EQ(construction.CountFinishedBuildings(), 26);
  EXPECT_LT(watch.longestStand, 5);
  EXPECT_THAT(watch.trespasses, testing::IsEmpty());
  EXPECT_EQ(watch.stackedFrames, 0) << "of " << watch.unloadingFrames;
  // One that has given way its share drives on until its way is clear, rather than stop a step now and then.
  EXPECT_LT(watch.halts, watch.drivingFrames / kFramesPerHalt) << "of " << watch.drivingFrames;
}

}  // namespace
}  // namespace pelvaro
