/*
 * Filters the velocities it is given by the free axes, and lists the body for physics while it
 * runs and is not kinematic. Enabling, disabling and `SetKinematic` all go through `FollowState`,
 * which ties or unties the collider.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

void Rigidbody::SetKinematic(bool kinematic) {
  _kinematic = kinematic;
  FollowState();
}

void Rigidbody::LockToPlane(Vec3 axis) {
  // The axis (0, 0, 1) leaves (1, 1, 0), so a velocity of (3, 2, 5) is stored as (3, 2, 0).
  _freeAxes = Vec3{1} - glm::abs(axis);
  _freeTurns = Vec3{0};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (_kinematic) return;
  _motion.linear = velocity * _freeAxes;
  _disturbed = true;
}

void Rigidbody::SetAngularVelocity(Vec3 degrees) {
  if (_kinematic) return;
  _motion.angular = glm::radians(degrees) * _freeTurns;
  _disturbed = true;
}

void Rigidbody::Stop() { _motion = {}; }

void Rigidbody::AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / mass); }

void Rigidbody::AddForce(Vec3 force) { AddImpulse(force * Time::kPhysicsStep); }

void Rigidbody::FollowState() {
  if (IsRunning() && !_kinematic) {
    _collider = Owner().Get<Collider>();
    _collider->_freeBody = *this;
    ActiveSet<Rigidbody>::Add(*this);
    Physics::Join();
  } else {
    if (_collider) _collider->_freeBody = nullptr;
    ActiveSet<Rigidbody>::Remove(*this);
    Stop();
  }
}

void Rigidbody::Damp(float seconds) {
  // At `linearDamping` 1 over half a second a speed of 6 becomes 4, before braking takes its
  // share.
  _motion.linear = MoveTowards(_motion.linear / (1 + linearDamping * seconds), Vec3{0}, braking * seconds);
  _motion.angular /= 1 + angularDamping * seconds;
}

}  // namespace engine
