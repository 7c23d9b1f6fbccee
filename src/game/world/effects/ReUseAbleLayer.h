#pragma once

#include <vector>

#include "game/world/effects/ChunkScript.h"

namespace pelvaro {

class LayerScript;

/// A pooled set of chunks that stands in for a layer while it is dug.
class ReUseAbleLayer : public engine::Component {
 public:
  /// Brings every chunk back, as earth of group `index`.
  void UpdateChunk(int index, bool isGolden);

  std::vector<engine::Ref<ChunkScript>> chunks;
  /// The layer that had it last.
  engine::Ref<LayerScript> layer;
};

}  // namespace pelvaro
