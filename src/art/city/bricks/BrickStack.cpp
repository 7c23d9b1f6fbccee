/*
 * Keeps a second grid of what has been laid from a plan; changes only mark the mesh stale, so the
 * next Submit rebuilds it once, however many stones came before.
 */
#include "art/city/bricks/BrickStack.h"

#include "art/city/bricks/BrickMesh.h"
#include "art/city/bricks/BrickSheet.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace pelvaro {

BrickStack::BrickStack(std::shared_ptr<const Brickwork> plan)
    : _plan(std::move(plan)), _laid(_plan->Size()) {}

void BrickStack::Lay(Cell cell) {
  // The cell must be solid in the plan, since PaintAt throws for an empty one.
  _laid.Set(cell, _plan->PaintAt(cell));
  _meshIsStale = true;
}

void BrickStack::TakeDown() {
  _laid = Brickwork(_plan->Size());
  _meshIsStale = true;
}

void BrickStack::Submit(engine::DrawList& list) const {
  if (std::exchange(_meshIsStale, false)) {
    _mesh->Clear();
    _mesh->Append(MeshOf(_laid));
  }
  list.Add(_mesh, BrickSheet::Current().solid, Owner().DrawMatrix(), engine::kWhite, this);
}

}  // namespace pelvaro
