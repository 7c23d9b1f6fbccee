#pragma once

#include "scenes/game/MainScreen.h"

namespace pelvaro {

class CameraController;
class ConstructionManager;
class LayerManager;

/// The pad, the helicopter with its routes, and its reward panel.
void BuildHelicopter(const MainScreen& screen);
/// The live panel with its side button, and the stadium's play button.
void BuildLiveFeatures(const MainScreen& screen, const ConstructionManager& construction,
                       CameraController& camera);
/// The crowd, the traffic and the weather, hidden until they are unlocked, and the train.
void BuildCityLife(const MainScreen& screen, const ConstructionManager& construction,
                   CameraController& camera);
/// The machine that lays the service road, and the turf on the first pit.
void BuildRoadworks(engine::Object& root, LayerManager& layers);

}  // namespace pelvaro
