#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

/// What a contact feels like. Two surfaces that meet multiply their values.
struct Surface {
  float friction = 0.7f;
  float bounciness = 0;

  bool operator==(const Surface&) const = default;
};

/// Bullet's world behind plain values. A step is cut so fine that no body can pass through another.
class Simulation {
 public:
  using BodyId = int;

  /// What a body is made of; a body whose make-up changes is removed and added again.
  struct Makeup {
    Shape shape;
    Surface surface;
    float mass = 0;     ///< A body without mass stands where it is put.
    bool solid = true;  ///< A body that is not solid moves, but touches nothing.
    bool useGravity = true;
    Vec3 freeAxes{1};
    Vec3 freeTurns{1};

    bool operator==(const Makeup&) const = default;
  };

  struct Motion {
    Vec3 linear{0};
    Vec3 angular{0};  ///< Radians a second.
  };

  struct Contact {
    BodyId first = 0;
    BodyId second = 0;
    Vec3 point{0};
    Vec3 normal{0};  ///< Points from the second body to the first.
    float impulse = 0;
  };

  Simulation();
  ~Simulation();

  BodyId Add(const Makeup& makeup, const PlacedShape& place);
  void Remove(BodyId id);

  /// Puts a body somewhere else, and wakes what it leaves and what it meets.
  void Place(BodyId id, const PlacedShape& place);
  PlacedShape PlaceOf(BodyId id) const;
  void SetMotion(BodyId id, const Motion& motion);
  Motion MotionOf(BodyId id) const;
  void Wake(BodyId id);
  bool IsAwake(BodyId id) const;

  /// Returns every pair that touched during the step, once each.
  std::vector<Contact> Step(float seconds, Vec3 gravity);

 private:
  struct World;
  std::unique_ptr<World> _world;
};

}  // namespace engine
