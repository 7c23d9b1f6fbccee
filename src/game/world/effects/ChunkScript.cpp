/*
 * Reset records the resting place and the model, UpdateMesh dresses and shows the chunk, and
 * ResetObject returns it to that place for its next use.
 */
#include "game/world/effects/ChunkScript.h"

#include "engine/physics/Rigidbody.h"
#include "game/world/effects/ParticleManager.h"

namespace pelvaro {

using namespace engine;

void ChunkScript::Reset() {
  // Has to run before the chunk is moved, since ResetObject returns it to this position.
  defaultPosition = Owner().LocalPosition();
  _meshRenderer = Owner().Find<Model>();
}

void ChunkScript::UpdateMesh(const MeshPtr& mesh, bool isGolden) {
  const GameData& data = ParticleManager::Instance()->gameData;
  _meshRenderer->mesh = isGolden ? data.goldenMesh : mesh;
  _meshRenderer->material = isGolden ? data.goldenSandMaterial : data.normalSandMaterial;
  SetActive(true);
}

void ChunkScript::ResetObject() {
  Owner().SetActive(false).SetLocalPosition(defaultPosition).SetLocalRotation(kNoRotation).SetLocalScale(1);
  // A kinematic body is no longer moved by forces or gravity, so the chunk stays where it was put
  // back.
  if (auto* body = Owner().Find<Rigidbody>()) body->SetKinematic(true);
  if (canHideParent) HideParent();
}

// The set is the chunk's grandparent, so this depends on how the template nests its objects.
void ChunkScript::HideParent() { Owner().Parent()->Parent()->SetActive(false); }

}  // namespace pelvaro
