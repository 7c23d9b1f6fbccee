#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/Math.h"

namespace engine {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Rgba8 color;
};

/// Coloured triangles, each running clockwise when seen from its front. Made by `MeshBuilder`.
/// A mesh is plain data: a renderer copies it when it first draws it, again after every change, and drops
/// its copy when the mesh dies.
class Mesh {
 public:
  Mesh() = default;
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
  Mesh(const Mesh&) = default;
  Mesh& operator=(const Mesh&) = delete;

  /// Grows the mesh in place by a moved and tinted copy of another: one more brick on a wall.
  void Append(const Mesh& other, const Mat4& matrix = Mat4(1), Color tint = kWhite);
  void Clear();

  const std::vector<MeshVertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  const Bounds& LocalBounds() const { return _bounds; }
  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
  /// Rises with every change.
  unsigned Revision() const { return _revision; }

  /// Drawn in its place into shadow maps, when there is one: fewer triangles that throw about the same
  /// shadow. It must lie within the mesh, or it shades the mesh's own lit faces.
  std::shared_ptr<Mesh> shadow;

 private:
  friend class MeshBuilder;

  std::vector<MeshVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  Bounds _bounds;
  unsigned _revision = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
