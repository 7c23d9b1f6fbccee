#pragma once

#include <vector>
#include "engine/scene/Object.h"

namespace pelvaro {

/// Adds a group of small patches at each of two of the large ones.
class PatchesManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> patchesOfFirstLayer;
  engine::Template GroundTopLayerSmallPatches;
  engine::Template GroundTopLayerSmallPatches1;
  engine::Ref<engine::Object> parent;

 private:
  void OnStart() override;
  void AddSmallPatches(std::size_t beside, const engine::Template& build) const;
};

}  // namespace pelvaro
