#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// One copy of a mesh. It points into its `Drawable`, and lasts for one camera's picture.
struct DrawItem {
  const MeshPtr* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 matrix{1};
  Color tint;
  Bounds bounds;
  /// Names the copy from frame to frame; null for one that never stands still.
  const void* identity = nullptr;
  bool castsShadow = false;
};

/// The pictures that a particle without a mesh can show.
enum class Billboard { Soft, Disc, Sparkle, Ring };

/// Collects what one camera may see. Copies that share mesh and material end up in one draw call.
class DrawList {
 public:
  DrawList();

  void Begin(Quat cameraRotation);

  /// A null material is the plain, lit one. A null or empty mesh adds nothing.
  void Add(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& matrix, Color tint,
           const void* identity = nullptr);
  /// The same, but it casts no shadow.
  void AddParticle(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& matrix, Color tint);
  /// A square that faces the camera. It shows `picture` unless there is a material.
  void AddBillboard(Billboard picture, const MaterialPtr& material, Vec3 centre, float size,
                    float rollDegrees, Color tint);

  const std::vector<DrawItem>& Items() const { return _items; }

 private:
  DrawItem* Push(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& matrix, Color tint);

  std::vector<DrawItem> _items;
  glm::mat3 _camera{1};
  Material _plain;
  MeshPtr _square;
  std::vector<MaterialPtr> _billboards;
};

}  // namespace engine
