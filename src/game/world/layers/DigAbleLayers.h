#pragma once

#include <array>
#include <vector>

#include "game/world/layers/LayerParent.h"

namespace engine {
class Label;
}

namespace pelvaro {

/// A digging area: one pit with its layers and the ways of its machines. "Right" is the first end of the pit
/// and "left" the other, as a driver sees them who leaves the garage.
class DigAbleLayers : public engine::Component {
 public:
  void UpdateDepth(int depth);

  int LayerCount() const { return static_cast<int>(layersList.size()); }
  int GroupCount() const { return static_cast<int>(layerParents.size()); }
  /// Whether the point lies down in this pit.
  bool Holds(engine::Vec3 point) const;

  std::vector<engine::Ref<LayerParent>> layerParents;
  std::vector<engine::Ref<LayerScript>> layersList;
  std::vector<engine::Ref<PathScript>> layerPath;

  engine::Ref<PathScript> pathToOtherEnd;
  engine::Ref<PathScript> pathToFirstEnd;
  engine::Ref<PathScript> startPathToLeft;
  engine::Ref<PathScript> startPathToRight;
  engine::Ref<PathScript> truckPathToRight;
  engine::Ref<PathScript> truckPathToLeft;
  LanePaths truckComingPath;
  LanePaths truckComingPathToOtherEnd;
  LanePaths firstTimeTruckComingPath;
  LanePaths firstTimeTruckComingPathToOtherEnd;

  /// What covers the pit until work on it begins.
  engine::Ref<engine::Object> removeAblePatches;
  engine::Ref<engine::Object> truckSpawnPoint;
  engine::Ref<engine::Object> bulldozerSpawnPoint;
  std::array<engine::Ref<engine::Object>, 2> goldenEffectPosition;
  engine::Ref<engine::Object> depthMeter;
  engine::Ref<engine::Label> depthMeterText;
  /// The rim, in x and z.
  engine::Rect outline;
};

}  // namespace pelvaro
