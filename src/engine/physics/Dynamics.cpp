/*
 * Keeps one simulated body for each collider that takes part, and carries changes both ways in
 * each step. Bodies that left are dropped first, then scene changes go in, the simulation runs if
 * any body is awake, and the results are written back to the objects. `_mirrors`, indexed by body
 * id, remembers what both sides last agreed on, which is how a move made by the game is told from
 * one made by the simulation. Meetings are only noted here, for `Meetings` to announce.
 */
#include "engine/physics/Dynamics.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

Dynamics::~Dynamics() {
  for (const Mirror& mirror : _mirrors) {
    // A collider may outlive this, and an old id would point into another instance's mirrors.
    if (mirror.collider) mirror.collider->_bodyId = -1;
  }
}

void Dynamics::Step(Vec3 gravity, Meetings& meetings) {
  DropLeavers();
  for (Collider* collider : ActiveSet<Collider>::All()) {
    if (!collider->_freeBody && TakesPart(*collider)) Follow(*collider);
  }
  // Free bodies are followed whatever their state, so the later loops can use their ids without a
  // check.
  for (Rigidbody* body : ActiveSet<Rigidbody>::All()) Follow(*body->_collider);

  // When all sleep, the step is skipped and `_touching` stays, so resting pairs are not announced
  // again on waking.
  if (SendMotion(std::exchange(_gravity, gravity) != gravity)) {
    NoteCollisions(_simulation.Step(Time::kPhysicsStep, gravity), meetings);
    FetchMotion();
  }
  NoteTriggers(meetings);
}

bool Dynamics::TakesPart(const Collider& collider) {
  // A free body keeps its place even when its collider is off or a trigger; `MakeupOf` then marks
  // it as not solid.
  return collider._freeBody || (collider.IsRunning() && !collider.isTrigger);
}

Simulation::Makeup Dynamics::MakeupOf(const Collider& collider, const Shape& shape) {
  const Rigidbody* body = collider._freeBody.Get();
  if (!body) return {shape, collider.surface};
  const bool solid = collider.IsRunning() && !collider.isTrigger;
  return {shape, collider.surface, body->mass, solid, body->useGravity, body->_freeAxes, body->_freeTurns};
}

void Dynamics::DropLeavers() {
  for (Simulation::BodyId id = 0; id < std::ssize(_mirrors); ++id) {
    const Mirror& mirror = _mirrors[id];
    if (mirror.inUse && !(mirror.collider && TakesPart(*mirror.collider))) Drop(id);
  }
}

void Dynamics::Drop(Simulation::BodyId id) {
  if (_mirrors[id].collider) _mirrors[id].collider->_bodyId = -1;
  _mirrors[id] = {};
  _simulation.Remove(id);
  // A later body given this id must not inherit its contacts, or its first collision would go
  // unnoticed.
  std::erase_if(_touching, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

void Dynamics::Follow(Collider& collider) {
  const PlacedShape place = collider.Placed();
  const Simulation::Makeup makeup = MakeupOf(collider, place.shape);
  // A reference on purpose: `Drop` sets the collider's id to -1, which sends a changed makeup on
  // to `Add` below.
  Simulation::BodyId& id = collider._bodyId;
  if (id >= 0 && _mirrors[id].makeup != makeup) Drop(id);
  if (id < 0) {
    id = _simulation.Add(makeup, place);
    if (id >= std::ssize(_mirrors)) _mirrors.resize(id + 1);
  } else if (_mirrors[id].place != place) {
    _simulation.Place(id, place);
  } else {
    // Clears the travel of the last step, which would otherwise be swept through triggers again
    // while the body rests.
    _mirrors[id].travel = Vec3{0};
    return;
  }
  // Travel starts at zero here, so a body moved by the game does not sweep the way between.
  _mirrors[id] = {true, collider, makeup, place};
}

bool Dynamics::SendMotion(bool gravityChanged) {
  bool anyAwake = false;
  for (Rigidbody* body : ActiveSet<Rigidbody>::All()) {
    const Simulation::BodyId id = body->_collider->_bodyId;
    // The exchange stands first so that the flag is cleared even when gravity has changed.
    if (std::exchange(body->_disturbed, false) || gravityChanged) _simulation.Wake(id);
    if (!_simulation.IsAwake(id)) continue;
    body->Damp(Time::kPhysicsStep);
    _simulation.SetMotion(id, body->_motion);
    anyAwake = true;
  }
  return anyAwake;
}

void Dynamics::FetchMotion() {
  for (Rigidbody* body : ActiveSet<Rigidbody>::All()) {
    Collider& collider = *body->_collider;
    Mirror& mirror = _mirrors[collider._bodyId];
    // Read before the check for sleep, so a body that just fell asleep gets its last motion too.
    body->_motion = _simulation.MotionOf(collider._bodyId);
    if (!_simulation.IsAwake(collider._bodyId)) continue;

    const PlacedShape moved = _simulation.PlaceOf(collider._bodyId);
    Object& object = body->Owner();
    if (body->_freeTurns != Vec3{0}) object.SetRotation(moved.rotation);
    // Taken after the rotation is set, because an offset centre swings round with the object.
    const Vec3 centreOffset = object.ToWorld(collider.centre) - object.Position();
    mirror.travel = moved.position - mirror.place.position;
    // Turning about an offset centre shifts the object even when the centre itself stays put.
    if (mirror.travel != Vec3{0} || centreOffset != Vec3{0})
      object.SetPosition(moved.position - centreOffset);
    // Read back from the scene, so that rounding does not look like a move by the game in the next
    // step.
    mirror.place = collider.Placed();
  }
}

void Dynamics::NoteCollisions(const std::vector<Simulation::Contact>& contacts, Meetings& meetings) {
  const auto before = std::exchange(_touching, {});
  for (const Simulation::Contact& contact : contacts) {
    // The lower id goes first, so contacts (7, 3) and (3, 7) are the same pair.
    _touching.emplace_back(std::minmax(contact.first, contact.second));
    // Pairs that touched in the last simulated step are not news.
    if (std::ranges::binary_search(before, _touching.back())) continue;
    meetings.NoteCollision(*_mirrors[contact.first].collider, *_mirrors[contact.second].collider, contact);
  }
  // The binary search of the next step needs this order; `Drop` keeps it when it erases.
  std::ranges::sort(_touching);
}

void Dynamics::NoteTriggers(Meetings& meetings) {
  std::vector<std::pair<Collider*, PlacedShape>> triggers;
  for (Collider* collider : ActiveSet<Collider>::All()) {
    if (collider->isTrigger) triggers.emplace_back(collider, collider->Placed());
  }
  std::vector<Meetings::Overlap> overlaps;
  for (Rigidbody* body : ActiveSet<Rigidbody>::All()) {
    Collider& mover = *body->_collider;
    if (!mover.IsRunning()) continue;
    const Mirror& mirror = _mirrors[mover._bodyId];
    overlaps.clear();
    for (const auto& [trigger, place] : triggers) {
      if (trigger != &mover && mirror.place.Met(place, mirror.travel))
        overlaps.push_back({&trigger->Owner(), trigger});
    }
    // Called even with no overlaps, so that the mover forgets the triggers it has left.
    meetings.NoteOverlaps(mover, overlaps);
  }
}

}  // namespace engine
