/*
 * Turns a list of items into instanced draws. Items are grouped by mesh, material and handedness,
 * then sorted, and only then written to one instance buffer, because each batch finds its copies
 * there by position. `Draw` relies on that buffer and on the batches of the latest `Prepare`.
 */
#include "engine/render/passes/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <tuple>

namespace engine {
namespace {

// A placement takes three locations, 4 to 6, one for each row, so the tint follows at 7.
constexpr unsigned kPlacementLocation = 4;
constexpr unsigned kTintLocation = 7;

// Opaque batches come first, by rising depth; the others go by their material's order and then by
// falling depth, hence the minus.
auto DrawingRank(const MeshBatch& batch) {
  const bool seeThrough = batch.material->blend != Blend::Opaque;
  return seeThrough ? std::tuple(1, batch.material->order, -batch.depth) : std::tuple(0, 0, batch.depth);
}

}  // namespace

const std::vector<MeshBatch>& Batcher::Prepare(std::span<const DrawItem* const> items, Vec3 forward) {
  Group(items);
  Order(forward);
  Upload();
  return _batches;
}

void Batcher::Group(std::span<const DrawItem* const> items) {
  std::map<std::tuple<const Mesh*, const Material*, bool>, std::size_t> indexOf;
  _batches.clear();
  for (const DrawItem* item : items) {
    // A negative determinant turns triangles inside out. The front face is set once per draw call,
    // so mirrored copies need a batch of their own.
    const bool mirrored = glm::determinant(glm::mat3(item->matrix)) < 0;
    const auto [entry, isNew] =
        indexOf.try_emplace({item->mesh->get(), item->material, mirrored}, _batches.size());
    if (isNew) _batches.push_back({item->mesh, item->material, mirrored, {}});
    _batches[entry->second].items.push_back(item);
  }
}

void Batcher::Order(Vec3 forward) {
  const auto middleDepth = [forward](const DrawItem* item) {
    return glm::dot(item->bounds.Centre(), forward);
  };
  for (MeshBatch& batch : _batches) {
    if (batch.material->blend != Blend::Opaque) {
      std::ranges::stable_sort(batch.items, std::greater(), middleDepth);
      // After the sort the front item is the farthest, and no batch is empty, since each is made
      // for its first item.
      batch.depth = middleDepth(batch.items.front());
      continue;
    }
    // Going by the far end puts the ground last.
    batch.depth = std::numeric_limits<float>::lowest();
    for (const DrawItem* item : batch.items) {
      // Half the box's length along the view: a box 10 deep with its middle at 20 reaches to 25.
      const float reach = glm::dot(item->bounds.Size() * 0.5f, glm::abs(forward));
      batch.depth = std::max(batch.depth, middleDepth(item) + reach);
    }
  }
  std::ranges::stable_sort(_batches, {}, DrawingRank);
}

void Batcher::Upload() {
  _instances.clear();
  for (MeshBatch& batch : _batches) {
    batch.firstInstance = _instances.size();
    for (const DrawItem* item : batch.items) {
      // Transposing makes each column hold a row of the matrix, so the fourth row, the same for
      // all affine placements, can be left out.
      _instances.push_back({glm::mat3x4(glm::transpose(item->matrix)), item->tint});
    }
  }
  if (!_instances.empty()) _buffer.Upload(_instances);
}

void Batcher::Draw(const MeshBatch& batch) {
  const gl::VertexArray& array = _cache.Get(*batch.mesh);
  const auto feed = [&](unsigned location, std::size_t offset) {
    // OpenGL ES 3.0 has no draw call with a first instance, so the offset skips the earlier
    // batches' copies instead.
    array.Feed({.location = location,
                .stride = sizeof(Instance),
                .offset = batch.firstInstance * sizeof(Instance) + offset,
                .perInstance = true});
  };
  _buffer.Bind();
  for (unsigned row = 0; row < 3; ++row) feed(kPlacementLocation + row, row * sizeof(Vec4));
  feed(kTintLocation, offsetof(Instance, tint));

  (batch.material->doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, (*batch.mesh)->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.items.size()));
}

}  // namespace engine
