/*
 * Works out where a collider's shape stands in the world, and lists the collider as active while
 * it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Object.h"

namespace engine {

PlacedShape Collider::Placed() const {
  const Mat4& world = Owner().WorldMatrix();
  Vec3 scale{1};
  // Scales multiply up the parents: 2 under 3 makes 6.
  for (const Object* object = &Owner(); object; object = object->Parent()) scale *= object->LocalScale();
  return {shape.Scaled(scale), world * Vec4{centre, 1}, Owner().Rotation()};
}

void Collider::OnEnable() { ActiveSet<Collider>::Add(*this); }

void Collider::OnDisable() {
  ActiveSet<Collider>::Remove(*this);
  // Once switched on again, it enters the same triggers anew.
  _inside.clear();
}

}  // namespace engine
