/*
 * Answers whether and where solids meet rays and each other. `FindPassage` clips a ray to a box;
 * that settles boxes outright, and for round shapes it cuts out the short piece that Bullet then
 * casts. `Met` first compares axis-aligned boxes, then measures the gap between the swept shape
 * and the other one with Bullet's closest-point search.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

#include "engine/physics/BulletBridge.h"

namespace engine {
namespace {

/// Keeps a shape that is scaled to nothing a solid that Bullet can work with.
constexpr float kLeastHalfExtent = 0.001f;

/// All the space a shape takes up while it slides from its origin by `stretch`.
class StretchedShape final : public btConvexInternalShape {
 public:
  // Keeps only a reference, so `shape` must outlive this object. The custom type makes Bullet call
  // the overrides below instead of its built-in code for known shapes.
  StretchedShape(const btConvexShape& shape, const btVector3& stretch) : _shape(shape), _stretch(stretch) {
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_collisionMargin = shape.getMargin();
  }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    const btVector3 vertex = _shape.localGetSupportingVertexWithoutMargin(direction);
    // With a stretch of (4, 0, 0), a direction towards +x finds its farthest point at the far end,
    // and one towards -x at the start.
    return direction.dot(_stretch) > 0 ? vertex + _stretch : vertex;
  }

  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
  }

  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Stretched"; }

 private:
  const btConvexShape& _shape;
  btVector3 _stretch;
};

/// The stretch of a ray that lies inside a box, with the face it enters by.
struct Passage {
  float enter = 0;
  float leave = 0;
  Vec3 normal{0};
};

// Cuts the ray against one pair of faces at a time and keeps the latest entry and the earliest
// exit. From x = -5 along +x against a reach of 1, it enters at 4 and leaves at 6. Distances count
// in lengths of `direction`.
std::optional<Passage> FindPassage(Vec3 origin, Vec3 direction, Vec3 reach, float maxDistance) {
  Passage passage{0, maxDistance};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray that runs along these faces cannot be divided by its zero direction; it misses unless
    // it starts between them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > reach[axis]) return std::nullopt;
      continue;
    }
    const float face = std::copysign(reach[axis], direction[axis]);
    const float enter = (-face - origin[axis]) / direction[axis];
    // An origin inside the box never gets past this test, so `enter` stays 0 and the normal zero.
    if (enter > passage.enter) {
      passage.enter = enter;
      passage.normal = Vec3(0);
      passage.normal[axis] = -std::copysign(1.0f, direction[axis]);
    }
    passage.leave = std::min(passage.leave, (face - origin[axis]) / direction[axis]);
  }
  if (passage.enter > passage.leave) return std::nullopt;
  return passage;
}

}  // namespace

bool PassesThroughBox(Vec3 from, Vec3 to, Vec3 halfExtents) {
  // With the whole way as direction, a distance of 1 ends at `to`. When both points are the same,
  // this asks whether that point is in the box.
  return FindPassage(from, to - from, halfExtents, 1).has_value();
}

Shape Shape::Scaled(Vec3 scale) const {
  scale = glm::abs(scale);
  if (kind == Kind::Sphere) scale = Vec3(std::max({scale.x, scale.y, scale.z}));
  if (kind == Kind::Cylinder) scale.x = scale.z = std::max(scale.x, scale.z);
  return {kind, glm::max(halfExtents * scale, kLeastHalfExtent)};
}

float Shape::SmallestHalfExtent() const { return std::min({halfExtents.x, halfExtents.y, halfExtents.z}); }

Vec3 PlacedShape::Reach() const {
  if (shape.kind == Shape::Kind::Sphere) return shape.halfExtents;
  return ReachOf(glm::mat3_cast(rotation), shape.halfExtents);
}

std::optional<SurfaceHit> PlacedShape::Raycast(const Ray& ray, float maxDistance) const {
  const Quat toLocal = glm::conjugate(rotation);
  const auto passage =
      FindPassage(toLocal * (ray.origin - position), toLocal * ray.direction, shape.halfExtents, maxDistance);
  if (!passage) return std::nullopt;
  if (shape.kind == Shape::Kind::Box) {
    if (passage->enter <= 0) return std::nullopt;
    return SurfaceHit{ray.At(passage->enter), rotation * passage->normal, passage->enter};
  }

  // Bullet's cast is accurate to a share of the ray's length, so it only gets the piece near the shape.
  const float start = std::max(0.0f, passage->enter - shape.SmallestHalfExtent());
  const btVector3 from = ToBullet(ray.At(start));
  const btVector3 to = ToBullet(ray.At(passage->leave));
  const auto solid = ToBullet(shape);
  btCollisionObject holder;
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  const btQuaternion unturned = btQuaternion::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &holder,
                                  solid.get(), ToBullet(*this), result);
  if (!result.hasHit()) return std::nullopt;
  // The fraction counts along the short piece alone: a quarter of the way from 8 to 12 is a
  // distance of 9.
  return SurfaceHit{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                    glm::mix(start, passage->leave, result.m_closestHitFraction)};
}

bool PlacedShape::Met(const PlacedShape& other, Vec3 travel) const {
  const Vec3 gap = glm::abs(position - travel * 0.5f - other.position);
  if (glm::any(glm::greaterThan(gap, Reach() + glm::abs(travel) * 0.5f + other.Reach()))) return false;

  const auto own = ToBullet(shape);
  const auto theirs = ToBullet(other.shape);
  // `position` is the end of the way, so the shape stretches backwards, in its own unturned space:
  // at x = 5 after a travel of 4 it covers the way from 1.
  const StretchedShape swept(*own, ToBullet(glm::conjugate(rotation) * -travel));
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(*this);
  input.m_transformB = ToBullet(other);
  btPointCollector closest;
  btGjkPairDetector(&swept, theirs.get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
  // Shapes that are apart always have a closest pair of points; only a deep overlap can leave none.
  return !closest.m_hasResult || closest.m_distance <= 0;
}

}  // namespace engine
