/*
 * Keeps its copies in a deque and submits the visible ones, placed by the owner's matrix.
 */
#include "engine/render/InstanceBatch.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

int InstanceBatch::Add(const Mat4& matrix, Color tint, bool visible) {
  _instances.push_back({matrix, tint, visible});
  return Count() - 1;
}

void InstanceBatch::SetAllVisible(bool visible) {
  for (Instance& instance : _instances) instance.visible = visible;
}

void InstanceBatch::Submit(DrawList& list) const {
  const Mat4 world = Owner().DrawMatrix();
  for (const Instance& instance : _instances) {
    // The address can serve as identity because adding at a deque's end never moves its elements.
    if (instance.visible) list.Add(mesh, material, world * instance.matrix, instance.tint, &instance);
  }
}

}  // namespace engine
