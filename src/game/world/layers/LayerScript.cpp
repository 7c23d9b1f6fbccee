/*
 * Swaps a solid layer for borrowed chunk sets when digging starts and hides those sets when it
 * ends.
 */
#include "game/world/layers/LayerScript.h"

#include "game/world/effects/ParticleManager.h"
#include "game/world/effects/ReUseAbleLayer.h"
#include "game/world/layers/LayerNumbers.h"

namespace pelvaro {

using namespace engine;

void LayerScript::HideChunkOnStart(bool value) {
  SetActive(value);
  if (secondPart) secondPart->SetActive(value);
}

void LayerScript::ShowDestructAbleChunks(int index) {
  // Lets go of sets from an earlier dig before new ones are listed.
  ClearChunks();
  Crumble(Owner(), index);
  if (secondPart) Crumble(*secondPart, index);
}

void LayerScript::Crumble(Object& part, int group) {
  part.SetActive(false);
  ReUseAbleLayer& set = ParticleManager::Instance()->GetLayerChunk(group, _isGolden);
  // Groups 26 to 51 are dug from the other end, so their chunks face the other way.
  const float turn = IsInSecondField(group * kLayersPerGroup) ? 180 : 0;
  set.Owner().SetAngles({0, turn, 0}).SetLocalScale(part.LocalScale()).Teleport(part.Position());
  set.layer = *this;
  _chunkSets.emplace_back(set);
}

void LayerScript::ClearChunks() {
  for (const auto& set : _chunkSets) {
    // A set may have been given to another layer since; then it is only forgotten here, not hidden
    // under that layer's digger.
    if (set->layer == this) set->SetActive(false);
  }
  _chunkSets.clear();
}

}  // namespace pelvaro
