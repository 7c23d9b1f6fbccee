#pragma once

#include <vector>

#include "engine/physics/Shape.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

class Rigidbody;

struct Collision {
  Object& other;
  Vec3 point{0};
  /// Points away from the other body.
  Vec3 normal{0};
  float impulse = 0;
};

/// Gives its object a body for rays, presses and physics. It follows the object's transform, and is switched
/// with `SetEnabled`. Until something moves it costs nothing.
class Collider : public Component {
 public:
  explicit Collider(Shape shape, Vec3 centre = Vec3{0}) : shape(shape), centre(centre) {}

  PlacedShape Placed() const;

  Shape shape;
  Vec3 centre{0};
  /// A trigger stops nothing, but notices free bodies and swept triggers that enter it.
  bool isTrigger = false;
  Surface surface;

  // Both sides hear of a meeting, at the end of the physics step in which it began.
  Event<Object&> triggerEntered;
  Event<const Collision&> collided;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Dynamics;
  friend class Meetings;
  friend class Rigidbody;

  Ref<Rigidbody> _freeBody;
  /// What this was inside of when it last moved.
  std::vector<Ref<Object>> _inside;
  Simulation::BodyId _bodyId = -1;
};

}  // namespace engine
