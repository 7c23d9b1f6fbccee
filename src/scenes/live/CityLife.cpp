/*
 * Puts walkers, cars, weather and a train into the city. Each street loop becomes a segment with a
 * path, an activator and a set of inactive movers, and the activator is given the building or
 * street that the loop waits for. The crowd, the traffic, the rain and the storm start switched
 * off, and the game manager gets references to them. The train hangs beneath the station's own
 * object instead.
 */
#include <algorithm>
#include "art/city/RailwayModels.h"
#include "art/city/StreetModels.h"
#include "art/live/Gait.h"
#include "art/live/Vehicles.h"
#include "art/live/Weather.h"
#include "engine/render/Scatter.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/construction/BuildablePart.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/GameManager.h"
#include "game/world/CameraController.h"
#include "game/world/ambient/CarActivator.h"
#include "game/world/ambient/CarMovement.h"
#include "game/world/live/StromActivator.h"
#include "game/world/live/TrainMovement.h"
#include "scenes/city/CityPlan.h"
#include "scenes/live/Live.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {

using namespace engine;

namespace {

using city::Line;

// One kind of mover, with the settings that every loop of that kind shares.
struct Movers {
  const char* name;
  int count;
  float scale;
  /// Those of one loop share a speed between these, and so never meet.
  Vec2 speeds;
  /// How much of each corner they cut.
  float cornerCut;
};

// Count, scale, speed range and corner cut, in that order. Walkers turn almost on the corner,
// while cars take a wider bend.
constexpr Movers kWalkers{"walker", 5, 0.95f, {1.3f, 1.9f}, 0.2f};
constexpr Movers kCars{"car", 2, 1, {4.5f, 6.5f}, 1.4f};
constexpr float kStormSeconds = 60;
constexpr float kRainDistance = 30;

/// Takes a loop that ends where it began, and answers one that does not.
Line CutCorners(const Line& loop, float cut) {
  // Each side yields two points, pulled in from its ends: with a cut of 1.4, a side from 0 to 10
  // becomes 1.4 to 8.6. A closed square of five points gives eight. A side must be longer than
  // twice the cut, or its two points would change places.
  Line rounded;
  for (std::size_t i = 1; i < loop.size(); ++i) {
    const Vec3 along = Direction(loop[i] - loop[i - 1]) * cut;
    rounded.insert(rounded.end(), {loop[i - 1] + along, loop[i] - along});
  }
  return rounded;
}

// Builds one loop: its path, its activator and the movers, spread along it and already facing the
// way they go.
void Populate(Object& parent, const Movers& movers, const std::vector<MeshPtr>& looks, const Line& loop,
              const Ref<Object>& waitsFor) {
  // Seeded before the segment is added, with the number of loops so far, so that the loops of one
  // parent differ.
  Scatter chance(parent.ChildCount(), movers.count);
  Object& segment = parent.AddChild("segment");
  auto& path = segment.Add<PathScript>(CutCorners(loop, movers.cornerCut));
  auto& activator = segment.Add<CarActivator>();
  activator.targetObject = waitsFor;
  activator.looks = looks;

  // Points come in pairs, one pair to a side, so eight points make four sides.
  const int sides = path.Count() / 2;
  const float speed = chance.Between(movers.speeds.x, movers.speeds.y);
  for (int i = 0; i < movers.count; ++i) {
    // Every mover has its own slot of the lap and starts within the first 0.7 of it, which leaves
    // a gap to the next. With five movers on four sides, number 2 with a chance of 0.5 gets lap
    // 0.5, side 2 and point 4. The lap stays below 1, so the point after it exists too.
    const float lap = (static_cast<float>(i) + chance.Between(0, 0.7f)) / static_cast<float>(movers.count);
    const float side = lap * static_cast<float>(sides);
    const int from = 2 * static_cast<int>(side);
    Object& mover = segment.AddChild(movers.name, Lerp(path.At(from), path.At(from + 1), glm::fract(side)));
    mover.SetLocalRotation(Facing(path.At(from + 1) - path.At(from)))
        .SetLocalScale(movers.scale)
        .SetActive(false);
    // The model has no mesh yet; the meshes to choose from are in the activator's looks.
    mover.Add<Model>();
    auto& movement = mover.Add<CarMovement>();
    movement.characterComingPath = path;
    // The next goal is the far end of the side it stands on, in keeping with the way it faces.
    movement.follower.index = from + 1;
    movement.currentSpeed = speed;
    activator.cars.emplace_back(mover);
  }
}

// The size is compared exactly, so a lot must be precisely one stretch square, with a street on
// each of its four sides.
bool IsEnclosed(const city::Lot& lot) {
  return lot.streets.size() == 4 && lot.area.Size() == Vec2{streets::kStretchLength};
}

/// Up one pavement, over the crossing and down the other.
Line Stroll(const city::Street& street) {
  const auto [there, back] = street.Pavements();
  // The second pavement runs the other way, so it starts beside the end of the first; that is why
  // the inset changes its sign there. The first point is repeated at the end, because CutCorners
  // needs a closed loop.
  const Vec3 inset = Direction(there[1] - there[0]) * (streets::kStreetWidth / 2 + 1.2f);
  return {there[0] + inset, there[1] - inset, back[0] - inset, back[1] + inset, there[0] + inset};
}

void BuildStreetLife(const MainScreen& screen, const ConstructionManager& construction) {
  const city::Plan& plan = city::Plan::Current();
  // The part must have been registered already, as the lookup throws for an index out of range.
  const auto finished = [&](int part) { return construction.buildableParts.at(part)->targetObject; };
  Object& crowd = screen.scene.AddChild("LiveCrowd").SetActive(false);
  Object& traffic = screen.scene.AddChild("LiveTraffic").SetActive(false);
  auto& gait = crowd.Add<Gait>();
  const std::vector<MeshPtr> cars = CarMeshes();
  for (const city::Lot& lot : plan.lots) {
    if (IsEnclosed(lot)) {
      Populate(crowd, kWalkers, gait.Looks(), PavementAround(lot), finished(lot.part));
      Populate(traffic, kCars, cars, LaneAround(lot), finished(lot.part));
    } else {
      const city::Street& street = plan.streets[lot.streets.at(0)];
      // There is no lane around such a lot, so it gets walkers but no cars. They wait for the
      // higher of the two part numbers: with 7 for the lot and 9 for the street, for part 9.
      Populate(crowd, kWalkers, gait.Looks(), Stroll(street), finished(std::max(lot.part, street.part)));
    }
  }
  // Must follow the loop, since it collects the walkers that the loop has created.
  for (Model* walker : crowd.FindAllBelow<Model>()) gait.walkers.emplace_back(walker);
  screen.economy.LiveCrowd = crowd;
  screen.economy.LiveTraffic = traffic;
}

void BuildWeather(const MainScreen& screen, CameraController& camera) {
  GameManager& game = screen.economy;
  // The rain belongs to the camera's object and so travels with it, 30 units out along the site's
  // view direction and 14 higher.
  const Vec3 view = FromAngles({site::kCameraPitch, site::kCameraYaw, 0}) * kForward;
  game.rain = camera.Owner().AddChild("rain", view * kRainDistance + kUp * 14.0f).SetActive(false);
  game.rain->Add<ParticleEmitter>(RainStreaks());
  game.realisticRainDrop =
      AddWetGlass(screen.canvas, "realisticRainDrop").Hidden().Owner().SetSiblingIndex(0);

  game.dustStrom = screen.scene.AddChild("dustStrom").SetActive(false);
  AddDustDevil(*game.dustStrom);
  // Over the pit into the old town, and over the stadium towards the site.
  game.dustStrom->Add<StromActivator>().waypoints = {{{36, 0, 6}, {-80, 0, -24}},
                                                     {{-150, 0, -104}, {20, 0, 4}}};
  game.stromRandomPathIndex = 1;
  game.stromMoveSpeed = kStormSeconds;
}

// The end point lies 7.5 units past the tunnel's mouth, so the train runs on into the hill before
// it stops. Both ends are raised to the top of the rails.
void BuildTrain(Object& station) {
  constexpr float kIntoTheHill = 7.5f;
  auto& line = station.AddChild("railway").Add<TrainMovement>();
  line.startPoint = city::kPlatform + kUp * railway::kRailTop;
  line.endPoint = city::kNorthTunnel + Vec3{0, railway::kRailTop, kIntoTheHill};
  line.train = line.Owner().AddChild("train");
  // It is mirrored for the way back, which turns its faces inside out.
  line.train->Add<Model>(TrainMesh(), MakeMaterial({.doubleSided = true}));
}

}  // namespace

void BuildCityLife(const MainScreen& screen, const ConstructionManager& construction,
                   CameraController& camera) {
  BuildStreetLife(screen, construction);
  BuildWeather(screen, camera);
  BuildTrain(
      *construction.buildableParts.at(city::Plan::Current().LotNamed(city::kStation).part)->targetObject);
}

}  // namespace pelvaro
