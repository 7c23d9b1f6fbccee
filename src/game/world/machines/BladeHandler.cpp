/*
 * Clears chunks that touch the blade and shows the bulldozer's heap once the blade is full.
 */
#include "game/world/machines/BladeHandler.h"

#include "engine/physics/Collider.h"
#include "game/world/effects/ChunkScript.h"
#include "game/world/machines/BullDozerScript.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kChunksInFullLoad = 100;

}  // namespace

void BladeHandler::OnCreate() {
  _bullDozerScript = Owner().FindAbove<BullDozerScript>();
  Owner().Get<Collider>().triggerEntered.Subscribe(*this, &BladeHandler::Touch);
}

void BladeHandler::Touch(Object& other) {
  // Dig closes the trigger on arrival, so chunks touched while backing out are neither counted nor
  // cleared.
  if (!canTrigger || other.Tag() != ChunkScript::kTag) return;
  // Equality shows the heap once, at the hundredth chunk, until DropLoad sets the count back to
  // zero.
  if (++collisionCounter == kChunksInFullLoad && _bullDozerScript) {
    _bullDozerScript->bulldozerPatch->SetActive(true);
  }
  if (isSuperBulldozer) {
    other.SetActive(false);
  } else if (auto* chunk = other.Find<ChunkScript>()) {
    chunk->OnCollision();
  }
}

}  // namespace pelvaro
