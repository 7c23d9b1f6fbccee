#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "art/world/PitMeshes.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace pelvaro {

class DigAbleLayers;
class LayerScript;

/// The meshes of all pits.
struct PitLooks {
  PitLooks(engine::MaterialPtr earthMaterial, engine::MaterialPtr goldenMaterial);

  std::vector<PitShell> shells;
  /// For each group. The lanes of a group take its meshes in turn.
  std::vector<std::vector<engine::MeshPtr>> lanes;
  std::vector<engine::MeshPtr> goldenLanes;
  engine::MaterialPtr earth;
  engine::MaterialPtr gold;
};

/// Draws what can be seen of a pit: the hole, and in each lane only the topmost layer of each field. While
/// the area is hidden it shows as dug out.
class PitView : public engine::Drawable {
 public:
  PitView(const DigAbleLayers& area, std::shared_ptr<const PitLooks> looks);

  void Submit(engine::DrawList& list) const override;

 private:
  /// The level of the layer drawn, or nothing when that lane of the field is dug out.
  std::optional<int> SubmitTopLayer(engine::DrawList& list, int field, int lane) const;
  /// The smallest shell that reaches below the level.
  const engine::MeshPtr& ShellDownTo(int level) const;

  engine::Ref<const DigAbleLayers> _area;
  std::shared_ptr<const PitLooks> _looks;
};

}  // namespace pelvaro
