#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/passes/GpuCache.h"

namespace engine {

/// Copies of one mesh in one material: one draw call.
struct MeshBatch {
  const MeshPtr* mesh = nullptr;
  const Material* material = nullptr;
  bool mirrored = false;
  std::vector<const DrawItem*> items;
  /// How far the batch reaches along the view.
  float depth = 0;
  std::size_t firstInstance = 0;

  int TriangleCount() const { return (*mesh)->TriangleCount() * static_cast<int>(items.size()); }
};

/// Groups items into batches and draws those, with whatever program is in use.
class Batcher {
 public:
  explicit Batcher(GpuCache& cache) : _cache(cache) {}

  /// The batches in drawing order, ready for `Draw` until the next call: the opaque ones from near to far,
  /// so that hidden pixels are not shaded, and then the others from far to near.
  const std::vector<MeshBatch>& Prepare(std::span<const DrawItem* const> items, Vec3 forward);
  void Draw(const MeshBatch& batch);

 private:
  struct Instance {
    glm::mat3x4 placement;
    Color tint;
  };

  void Group(std::span<const DrawItem* const> items);
  void Order(Vec3 forward);
  void Upload();

  GpuCache& _cache;
  std::vector<MeshBatch> _batches;
  std::vector<Instance> _instances;
  gl::Buffer _buffer{gl::Buffer::Kind::Vertices, gl::Buffer::Usage::EveryFrame};
};

}  // namespace engine
