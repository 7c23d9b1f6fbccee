#pragma once

#include <utility>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Shows a mesh where its object is. All models with the same mesh and material, by pointer, are one draw
/// call whatever their tints, so build a mesh once and share it.
class Model : public Drawable {
 public:
  explicit Model(MeshPtr mesh = nullptr, MaterialPtr material = nullptr)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  void Submit(DrawList& list) const override;

  MeshPtr mesh;
  /// Null is the plain material: lit, opaque, with shadows.
  MaterialPtr material;
  /// Multiplies the colours of this model alone. Its alpha counts when the material blends.
  Color tint = kWhite;
  bool visible = true;
  /// False for one that soon goes, such as a clod that a blade will take. What stands still is drawn once
  /// and kept, and all that is kept is drawn again when any of it goes.
  bool lasting = true;
};

}  // namespace engine
