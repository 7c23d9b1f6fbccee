#pragma once

#include <array>
#include <vector>

#include "game/world/PathScript.h"
#include "game/world/layers/LayerNumbers.h"
#include "game/world/layers/LayerScript.h"

namespace pelvaro {

/// One path for each lane.
using LanePaths = std::array<engine::Ref<PathScript>, kLayersPerGroup>;

struct TruckPath {
  /// From the rim down into the lane.
  LanePaths truckBackPath;
};

/// A group of layers: one level of a field.
class LayerParent : public engine::Component {
 public:
  std::vector<engine::Ref<LayerScript>> layerScripts;
  TruckPath truckPath;
};

}  // namespace pelvaro
