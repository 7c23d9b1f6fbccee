/*
 * Assembles the world outside the city under one root and returns references to the managers that
 * run it. BuildDiggingWorld calls the builders in an order set by what they hand on: the machine
 * looks feed the effects, whose game data feeds the pits, whose first path places the fleet. The
 * camera comes before the pits because the layer manager refers to it. BuildFlyIns stands apart,
 * as it needs the screen, and adds to the same ParticleManager.
 */
#include "scenes/world/DiggingWorld.h"

#include "art/widgets/FlyIn.h"
#include "art/world/Effects.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/world/CameraController.h"
#include "game/world/effects/ParticleManager.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/MachineManagers.h"
#include "game/world/machines/SuperBoostManager.h"
#include "game/world/machines/SuperBulldozer.h"
#include "scenes/game/MainScreen.h"
#include "scenes/world/Countryside.h"
#include "scenes/world/DiggingArea.h"
#include "scenes/world/Garage.h"
#include "scenes/world/MachineTemplates.h"
#include "scenes/world/SitePlan.h"
#include "scenes/world/WorldData.h"
#include "scenes/world/Yard.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kFlyInsOfEachKind = 3;
const Vec3 kSunAngles{54, 28, 0};

CameraController& BuildCamera(Object& root) {
  Object& rig = root.AddChild("cameraController");
  const Quat view = FromAngles({site::kCameraPitch, site::kCameraYaw, 0});
  // Steps back from the focus against the viewing direction, which puts the focus at the centre of
  // the first view.
  rig.SetLocalPosition(site::kOpeningFocus - view * kForward * site::kOpeningDistance);

  // The tilt sits on the child, so the rig's own axes stay level with the ground.
  auto& camera = rig.AddChild("mainCamera").SetLocalRotation(view).Add<Camera>();
  camera.fieldOfView = site::kFieldOfView;
  // Nothing nearer than 8 or farther than 500 is drawn. A narrower range between the two leaves
  // the depth buffer more precision.
  camera.nearPlane = 8;
  camera.farPlane = 500;

  auto& touch = rig.Add<TouchCamera>();
  // Both corners must be set before the ratio below, which divides by the distance between them.
  // For a range of 30 by 40 that is 50, so a gap of 60 between nearest and opening distance would
  // give 1.2.
  touch.boundaryMin = {site::kCameraLeft[0], site::kCameraBottom[0]};
  touch.boundaryMax = {site::kCameraRight[0], site::kCameraTop};
  touch.nearest = site::kNearestDistance;
  touch.farthest = site::kFarthestDistance;
  // Within the first limits, the widest view is the opening one.
  touch.distancePerDiagonal =
      (site::kOpeningDistance - site::kNearestDistance) / glm::distance(touch.boundaryMin, touch.boundaryMax);

  auto& controller = rig.Add<CameraController>();
  controller.mobileTouchCamera = touch;
  controller.cameraTopValue = {site::kCameraTop};
  controller.cameraBottomValue.assign(site::kCameraBottom.begin(), site::kCameraBottom.end());
  controller.cameraLeftBoundaries.assign(site::kCameraLeft.begin(), site::kCameraLeft.end());
  controller.cameraRightBoundaries.assign(site::kCameraRight.begin(), site::kCameraRight.end());
  return controller;
}

ParticleManager& BuildEffects(Object& root, const MachineLooks& looks) {
  auto& effects = root.AddChild("ParticleManager").Add<ParticleManager>();
  effects.gameData = MakeGameData(looks);

  // Spans the pits from corner to corner, which relies on the last area having the least x and z
  // and the first pit the greatest.
  const Rect pits{site::PitOutline(site::kAreaCount - 1).min, site::kFirstPit.max};
  Object& dust = root.AddChild("dustParticle", {pits.Centre().x, 0, pits.Centre().y}).SetActive(false);
  dust.Add<ParticleEmitter>(DustCloud(pits.Size()));
  effects.dustParticle = dust;
  return effects;
}

LayerManager& BuildPits(Object& root, const GameData& data, CameraController& camera) {
  auto& layers = root.AddChild("LayerManager").Add<LayerManager>();
  layers.digAbleLayers = BuildDiggingAreas(root, data);
  layers.layerCollider = root.AddChild("layerCollider");
  // BuildFleet puts the garage and the stores below this object, so they move with it.
  layers.moveAbleUpperLayer = root.AddChild("moveAbleUpperLayer");
  layers.cameraController = camera;
  return layers;
}

MachineManagers& BuildFleet(Object& root, const LayerManager& layers, const MachineLooks& looks) {
  auto& fleet = root.AddChild("MachineManagers").Add<MachineManagers>();
  fleet.maxMachineCount = MachineManagers::kFleetSize;
  // Needs at least one area with one path, since front() is undefined on an empty vector.
  const Vec3 firstLane = layers.digAbleLayers.front()->layerPath.front()->At(0);
  fleet.bullDozerFirstTimeSpawnPoint = root.AddChild("bullDozerFirstTimeSpawnPoint", firstLane);
  BuildGarage(*layers.moveAbleUpperLayer, fleet, looks);
  BuildStores(*layers.moveAbleUpperLayer);
  return fleet;
}

SuperBoostManager& BuildSuperBoost(Object& root, const MachineLooks& looks) {
  auto& boost = root.AddChild("SuperBoostManager").Add<SuperBoostManager>();
  for (int lane = 0; lane < kLayersPerGroup; ++lane) {
    Object& machine = boost.Owner().AddChild("superBulldozer").SetActive(false);
    boost.superBulldozers.emplace_back(BuildSuperBulldozer(machine, looks));
  }
  return boost;
}

}  // namespace

DiggingWorld BuildDiggingWorld(Object& root) {
  root.AddChild("sun").SetLocalAngles(kSunAngles).Add<Light>();
  CameraController& camera = BuildCamera(root);
  BuildCountryside(root);
  BuildYard(root);

  // Lives until this function returns, so the builders may read it but must not keep a reference
  // to it.
  const MachineLooks looks;
  ParticleManager& effects = BuildEffects(root, looks);
  LayerManager& layers = BuildPits(root, effects.gameData, camera);
  MachineManagers& fleet = BuildFleet(root, layers, looks);
  return {effects, layers, fleet, BuildSuperBoost(root, looks), camera};
}

void BuildFlyIns(const MainScreen& screen, ParticleManager& effects) {
  for (int i = 0; i < kFlyInsOfEachKind; ++i) {
    effects.moveAbleCoins.Add(AddFlyIn(screen.front, "moveAbleCoins", "coin", {"totalMoney"}));
    effects.moveAbleGems.Add(AddFlyIn(screen.front, "moveAbleGems", "gem", {"totalGems"}));
    effects.piggyBankGems.Add(AddFlyIn(screen.front, "piggyBankGems", "gem", {"piggyBank", "totalGems"}));
  }
}

}  // namespace pelvaro
