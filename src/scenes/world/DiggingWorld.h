#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

class CameraController;
class LayerManager;
class MachineManagers;
class ParticleManager;
class SuperBoostManager;
struct MainScreen;

struct DiggingWorld {
  ParticleManager& effects;
  LayerManager& layers;
  MachineManagers& fleet;
  SuperBoostManager& superBoost;
  CameraController& camera;
};

/// The sun, the camera, the pits with their yard and machines, and all the land outside the city.
DiggingWorld BuildDiggingWorld(engine::Object& root);
/// The coins and gems that fly to the balances.
void BuildFlyIns(const MainScreen& screen, ParticleManager& effects);

}  // namespace pelvaro
