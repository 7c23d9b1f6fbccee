#pragma once

#include <deque>
#include <utility>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Many copies of one mesh that need no objects of their own: clods, flying bricks, trees. Each is culled
/// by itself, and they share a draw call with every batch and model of the same mesh and material.
class InstanceBatch : public Drawable {
 public:
  struct Instance {
    /// Relative to the batch's object.
    Mat4 matrix{1};
    Color tint = kWhite;
    bool visible = true;

    Vec3 Position() const { return matrix[3]; }
    void SetPosition(Vec3 position) { matrix[3] = Vec4(position, 1); }
  };

  explicit InstanceBatch(MeshPtr mesh = nullptr, MaterialPtr material = nullptr)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  /// Answers the new copy's index, which holds until `Clear`. So does a reference to the copy.
  int Add(const Mat4& matrix = Mat4(1), Color tint = kWhite, bool visible = true);
  Instance& At(int index) { return _instances.at(index); }
  const Instance& At(int index) const { return _instances.at(index); }
  int Count() const { return static_cast<int>(_instances.size()); }
  void SetAllVisible(bool visible);
  void Clear() { _instances.clear(); }

  void Submit(DrawList& list) const override;

  MeshPtr mesh;
  MaterialPtr material;

 private:
  std::deque<Instance> _instances;
};

}  // namespace engine
