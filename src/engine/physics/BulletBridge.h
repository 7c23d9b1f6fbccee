#pragma once

// Only the source files of engine/physics include this header, so Bullet stays out of every other build step.

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/Shape.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform ToBullet(const PlacedShape& placed) {
  const Quat& q = placed.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(placed.position));
}

inline std::unique_ptr<btConvexShape> ToBullet(const Shape& shape) {
  switch (shape.kind) {
    case Shape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.halfExtents.x);
    case Shape::Kind::Cylinder: return std::make_unique<btCylinderShape>(ToBullet(shape.halfExtents));
    case Shape::Kind::Box: break;
  }
  return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
}

}  // namespace engine
