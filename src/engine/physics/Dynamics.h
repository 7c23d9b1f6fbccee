#pragma once

#include <utility>
#include <vector>

#include "engine/physics/Meetings.h"
#include "engine/physics/Simulation.h"

namespace engine {

/// Mirrors the scene's colliders in a `Simulation`, and moves the free bodies by it.
class Dynamics {
 public:
  Dynamics() = default;
  Dynamics(const Dynamics&) = delete;
  Dynamics& operator=(const Dynamics&) = delete;
  ~Dynamics();

  void Step(Vec3 gravity, Meetings& meetings);

 private:
  struct Mirror {
    bool inUse = false;
    Ref<Collider> collider;
    Simulation::Makeup makeup;
    PlacedShape place;
    Vec3 travel{0};
  };

  static bool TakesPart(const Collider& collider);
  static Simulation::Makeup MakeupOf(const Collider& collider, const Shape& shape);
  void DropLeavers();
  void Drop(Simulation::BodyId id);
  void Follow(Collider& collider);
  /// True when any body is awake.
  bool SendMotion(bool gravityChanged);
  void FetchMotion();
  void NoteCollisions(const std::vector<Simulation::Contact>& contacts, Meetings& meetings);
  void NoteTriggers(Meetings& meetings);

  Simulation _simulation;
  std::vector<Mirror> _mirrors;
  std::vector<std::pair<Simulation::BodyId, Simulation::BodyId>> _touching;
  Vec3 _gravity{0};
};

}  // namespace engine
