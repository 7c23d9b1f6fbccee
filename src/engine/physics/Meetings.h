#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Gathers what began to touch during a physics step and tells both sides afterwards, when listeners are free
/// to hide, move and create whatever they like.
class Meetings {
 public:
  /// Something a moving collider is inside of. The volumes of a `TriggerField` have no collider.
  struct Overlap {
    Object* object = nullptr;
    Collider* collider = nullptr;
  };

  /// Takes all that `mover` is inside of now, and keeps what is new.
  void NoteOverlaps(Collider& mover, const std::vector<Overlap>& overlaps);
  void NoteCollision(Collider& first, Collider& second, const Simulation::Contact& contact);
  void Announce();

 private:
  struct Entry {
    Collider* mover = nullptr;
    Overlap overlap;
  };
  struct Impact {
    Collider* first = nullptr;
    Collider* second = nullptr;
    Simulation::Contact contact;
  };

  std::vector<Entry> _entries;
  std::vector<Impact> _impacts;
};

}  // namespace engine
