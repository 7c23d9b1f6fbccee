/*
 * Puts a model on the draw list, to be drawn later.
 */
#include "engine/render/Model.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

// A hidden model adds nothing; one not lasting gives null instead of itself.
void Model::Submit(DrawList& list) const {
  if (visible) list.Add(mesh, material, Owner().DrawMatrix(), tint, lasting ? this : nullptr);
}

}  // namespace engine
