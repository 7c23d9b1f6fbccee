/*
 * Dresses all chunks of a set for one layer group before the set is shown.
 */
#include "game/world/effects/ReUseAbleLayer.h"

#include "game/world/effects/ParticleManager.h"

namespace pelvaro {

void ReUseAbleLayer::UpdateChunk(int index, bool isGolden) {
  // `at` throws for an index without a mesh, even in a golden layer, where the mesh is then
  // replaced.
  const engine::MeshPtr& mesh = ParticleManager::Instance()->gameData.meshes.at(index);
  for (const auto& chunk : chunks) chunk->UpdateMesh(mesh, isGolden);
}

}  // namespace pelvaro
