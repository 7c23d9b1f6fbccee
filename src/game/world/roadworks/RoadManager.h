#pragma once

#include <vector>
#include "engine/scene/Object.h"
#include "game/world/PathScript.h"

namespace pelvaro {

/// The pieces of a road that a `DiggingMachineManager` lays, and its way to each.
class RoadManager : public engine::Component {
 public:
  /// Empty when the road is finished.
  engine::Ref<PathScript> CurrentPath() const;
  void AssignRoadPosition() const;
  void ActiveMainRoad() const { road.at(currentRoadIndex)->SetActive(true); }

  /// Marks the piece that is being worked on.
  engine::Ref<engine::Object> RoadPatch;
  std::vector<engine::Ref<engine::Object>> road;
  std::vector<engine::Ref<PathScript>> pathScripts;
  int currentRoadIndex = 0;
};

}  // namespace pelvaro
