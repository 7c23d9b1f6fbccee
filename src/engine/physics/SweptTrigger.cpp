/*
 * Lists a swept trigger in a set of its own while enabled, and clears `_last` first so that its
 * way there is not swept.
 */
#include "engine/physics/SweptTrigger.h"

#include "engine/physics/Physics.h"
#include "engine/scene/ActiveSet.h"

namespace engine {

SweptTrigger::SweptTrigger(Vec3 size, Vec3 centre) : Collider(Shape::Box(size), centre) { isTrigger = true; }

void SweptTrigger::OnEnable() {
  Restart();
  ActiveSet<SweptTrigger>::Add(*this);
  Physics::Join();
}

void SweptTrigger::OnDisable() {
  ActiveSet<SweptTrigger>::Remove(*this);
  Collider::OnDisable();
}

}  // namespace engine
