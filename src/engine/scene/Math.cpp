/*
 * Converts between Euler angles, directions, quaternions and matrices for the left-handed space of
 * the header. `Direction` is the shared guard against vectors too short to normalise, and `Facing`
 * relies on its exact zero result to detect cases with no answer.
 */
#include "engine/scene/Math.h"

#include <cmath>

namespace engine {

Quat FromAngles(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 ToAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float pitch = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
  const bool looksStraightUpOrDown = std::abs(m[2][1]) > 0.99999f;
  // At a pitch of 90 or -90 degrees yaw and roll turn about the same line, so only their
  // combination can be read. Roll is set to 0 and yaw takes the whole turn.
  if (looksStraightUpOrDown) return glm::degrees(Vec3{pitch, std::atan2(-m[0][2], m[0][0]), 0});
  return glm::degrees(Vec3{pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
}

Quat Facing(Vec3 direction, Vec3 up) {
  const Vec3 forward = Direction(direction);
  if (forward == Vec3{0}) return kNoRotation;
  Vec3 right = Direction(glm::cross(up, forward));
  // With `up` parallel to `forward` the cross product vanishes, so the components of `up` are
  // rotated to get another axis: (0, 1, 0) becomes (0, 0, 1).
  if (right == Vec3{0}) right = Direction(glm::cross(Vec3{up.z, up.x, up.y}, forward));
  return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The test for zero matters when `maxStep` is negative, where equal points would otherwise
  // divide by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 Direction(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3{0};
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
          Vec4{position, 1}};
}

}  // namespace engine
