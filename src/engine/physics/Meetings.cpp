#include "engine/physics/Meetings.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {

void Meetings::NoteOverlaps(Collider& mover, const std::vector<Overlap>& overlaps) {
  for (const Overlap& overlap : overlaps) {
    const bool known =
        std::ranges::find(mover._inside, overlap.object, &Ref<Object>::Get) != mover._inside.end();
    if (!known) _entries.push_back({&mover, overlap});
  }
  mover._inside.clear();
  for (const Overlap& overlap : overlaps) mover._inside.emplace_back(overlap.object);
}

void Meetings::NoteCollision(Collider& first, Collider& second, const Simulation::Contact& contact) {
  _impacts.push_back({&first, &second, contact});
}

// Nothing is destroyed before the end of the frame, so the pointers hold; but a listener may have hidden
// either side of a later meeting.
void Meetings::Announce() {
  for (const auto& [first, second, contact] : _impacts) {
    if (!first->IsRunning() || !second->IsRunning()) continue;
    first->collided.Raise({second->Owner(), contact.point, contact.normal, contact.impulse});
    second->collided.Raise({first->Owner(), contact.point, -contact.normal, contact.impulse});
  }
  for (const auto& [mover, overlap] : _entries) {
    if (!mover->IsRunning() || !overlap.object->IsActive()) continue;
    mover->triggerEntered.Raise(*overlap.object);
    if (overlap.collider) overlap.collider->triggerEntered.Raise(mover->Owner());
  }
  _impacts.clear();
  _entries.clear();
}

}  // namespace engine
