#pragma once

#include "engine/scene/Object.h"
#include "game/world/PathScript.h"

namespace pelvaro {

/// Moves an object along waypoints: straight steps that never overshoot, and a quick turn at each waypoint.
/// A step lasts `Time::Delta()`, so it serves in a frame and in a physics step.
///
///     if (_follower.Advance(*path, speed) == PathFollower::Step::Arrived) Unload();
class PathFollower {
 public:
  enum class Step { Underway, PassedWaypoint, Arrived };
  enum class Gear { Forward, Reverse };
  /// Whether it also tilts towards a waypoint above or below it.
  enum class Turning { Tilting, Level };

  static constexpr float kReach = 0.1f;
  static constexpr float kGroundTurnSeconds = 0.1f;

  /// Moves the object that holds `driver`.
  explicit PathFollower(const engine::Component& driver, float turnSeconds = kGroundTurnSeconds,
                        Turning turning = Turning::Tilting)
      : _driver(&driver), _turnSeconds(turnSeconds), _turning(turning) {}

  /// Makes that waypoint the next, and turns to it.
  void Begin(const PathScript& path, int waypoint = 0);
  /// One step towards the last waypoint.
  Step Advance(const PathScript& path, float speed, Gear gear = Gear::Forward);
  /// One step towards the first waypoint.
  Step Retreat(const PathScript& path, float speed, Gear gear = Gear::Forward);

  /// True when the point is reached.
  bool StepTowards(engine::Vec3 point, float speed) const;
  /// In reverse it turns its back on the point.
  void TurnTo(engine::Vec3 point, Gear gear = Gear::Forward) const;

  /// The waypoint being driven to.
  int index = 0;

 private:
  Step Follow(const PathScript& path, float speed, Gear gear, int direction);

  const engine::Component* _driver;
  float _turnSeconds;
  Turning _turning;
};

}  // namespace pelvaro
