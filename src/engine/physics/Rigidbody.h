#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Lets physics move its object, which needs a `Collider`. The object may still be put somewhere by hand.
/// With that collider switched off the body moves on, through everything.
class Rigidbody : public Component {
 public:
  /// A kinematic body is moved by hand alone, and costs no more than its collider.
  void SetKinematic(bool kinematic);
  bool IsKinematic() const { return _kinematic; }
  /// Keeps the body, unturned, in the plane across this axis (`kRight`, `kUp` or `kForward`).
  void LockToPlane(Vec3 axis);

  Vec3 Velocity() const { return _motion.linear; }
  void SetVelocity(Vec3 velocity);
  /// Degrees a second.
  void SetAngularVelocity(Vec3 degrees);
  void Stop();
  void AddImpulse(Vec3 impulse);
  /// Pushes for the length of one physics step.
  void AddForce(Vec3 force);

  float mass = 1;
  bool useGravity = true;
  /// The share of its speed, and of its spin, that the body loses in a second.
  float linearDamping = 0;
  float angularDamping = 0.05f;
  /// The speed it loses in a second however slow it is, as on cloth.
  float braking = 0;

 protected:
  void OnEnable() override { FollowState(); }
  void OnDisable() override { FollowState(); }

 private:
  friend class Dynamics;

  void FollowState();
  void Damp(float seconds);

  Ref<Collider> _collider;
  Simulation::Motion _motion;
  Vec3 _freeAxes{1};
  Vec3 _freeTurns{1};
  bool _kinematic = false;
  bool _disturbed = false;
};

}  // namespace engine
