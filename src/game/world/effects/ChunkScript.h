#pragma once

#include <string_view>

#include "engine/render/Model.h"
#include "engine/scene/Math.h"

namespace pelvaro {

/// One clod of a layer that is being dug.
class ChunkScript : public engine::Component {
 public:
  /// Blades take whatever bears this tag.
  static constexpr std::string_view kTag = "blocks";

  /// Notes where it rests and finds its model. Call it when the chunk is built.
  void Reset();
  /// Shows it, as that mesh.
  void UpdateMesh(const engine::MeshPtr& mesh, bool isGolden);
  void OnCollision() { SetActive(false); }
  /// Hides it and puts it back as it was built.
  void ResetObject();
  /// Hides the whole set.
  void HideParent();

  bool canHideParent = false;
  engine::Vec3 defaultPosition{0};

 private:
  engine::Ref<engine::Model> _meshRenderer;
};

}  // namespace pelvaro
