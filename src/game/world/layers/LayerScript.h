#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

class ReUseAbleLayer;

/// One lane of one level of a pit. It lies there while its object is shown. Its object's place and scale are
/// those that a chunk set takes to fill it.
class LayerScript : public engine::Component {
 public:
  bool IsGolden() const { return _isGolden; }
  /// For good: a layer is never painted back.
  void UpdateGoldenMaterial() { _isGolden = true; }
  /// Shows or hides the layer with its second part.
  void HideChunkOnStart(bool value);
  /// Swaps the layer for loose chunks of group `index`.
  void ShowDestructAbleChunks(int index);
  /// Takes away whatever is left of those chunks.
  void ClearChunks();

  /// The far half of a layer that takes two chunk sets.
  engine::Ref<engine::Object> secondPart;

 private:
  void Crumble(engine::Object& part, int group);

  bool _isGolden = false;
  std::vector<engine::Ref<ReUseAbleLayer>> _chunkSets;
};

}  // namespace pelvaro
