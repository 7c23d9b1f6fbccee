/*
 * Moves the free bodies, then sweeps triggers along their way since the last step, and announces
 * at the end what both of them noted in `_meetings`. Nothing is announced while the sweeps are
 * still reading the scene. `_fields` and `_colliders` hold rough boxes that pick the candidates
 * for the exact tests.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Dynamics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweptTrigger.h"
#include "engine/physics/TriggerField.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Object.h"

namespace engine {

Physics::Physics() = default;

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  const Ray unit{ray.origin, Direction(ray.direction)};
  std::optional<RayHit> nearest;
  for (Collider* collider : ActiveSet<Collider>::All()) {
    if (!(layerMask & MaskOf(collider->Owner().Layer()))) continue;
    // A hit shortens the reach for the colliders after it: with one found at 4, another at 7 is no
    // longer hit.
    if (const auto hit = collider->Placed().Raycast(unit, nearest ? nearest->distance : maxDistance)) {
      nearest = RayHit{*hit, collider};
    }
  }
  return nearest;
}

void Physics::PhysicsStep() {
  if (ActiveSet<Rigidbody>::All().empty()) {
    _dynamics.reset();
  } else {
    if (!_dynamics) _dynamics = std::make_unique<Dynamics>();
    _dynamics->Step(_gravity, _meetings);
  }
  SweepTriggers();
  _meetings.Announce();
}

void Physics::SweepTriggers() {
  bool listed = false;
  for (SweptTrigger* trigger : ActiveSet<SweptTrigger>::All()) {
    const PlacedShape box = trigger->Placed();
    // An empty `_last` equals no box, so a restarted trigger is tested once where it stands, with
    // no travel.
    if (trigger->_last == box) continue;
    const Vec3 travel = trigger->_last ? box.position - trigger->_last->position : Vec3{0};
    trigger->_last = box;
    if (!std::exchange(listed, true)) ListSweepTargets();

    // A box of half size 0.5 that went from x = 1 to 5 gets middle 3 and reach 2.5, which spans
    // 0.5 to 5.5.
    const Vec3 middle = box.position - travel / 2.0f;
    const Vec3 reach = box.Reach() + glm::abs(travel) / 2.0f;
    const auto isNear = [&](Vec3 position, Vec3 theirReach) {
      return glm::all(glm::lessThanEqual(glm::abs(position - middle), reach + theirReach));
    };
    _overlaps.clear();
    for (const auto& [field, extent] : _fields) {
      if (isNear(extent.position, extent.shape.halfExtents)) field->FindSweptBy(box, travel, _overlaps);
    }
    for (const auto& [collider, extent] : _colliders) {
      if (isNear(extent.position, extent.shape.halfExtents) && box.Met(collider->Placed(), travel)) {
        _overlaps.push_back({&collider->Owner(), collider});
      }
    }
    _meetings.NoteOverlaps(*trigger, _overlaps);
  }
}

void Physics::ListSweepTargets() {
  _fields.clear();
  for (TriggerField* field : ActiveSet<TriggerField>::All()) _fields.emplace_back(field, field->Extent());
  _colliders.clear();
  for (Collider* collider : ActiveSet<Collider>::All()) {
    if (!collider->isTrigger && collider->Owner().Tag().empty()) continue;
    const PlacedShape place = collider->Placed();
    // `Box` takes a full size and halves it, so the doubled reach ends up as `halfExtents`.
    _colliders.emplace_back(collider, PlacedShape{Shape::Box(place.Reach() * 2.0f), place.position});
  }
}

}  // namespace engine
