#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

/// A trigger box for something that game code moves, such as a blade. However fast it goes, `triggerEntered`
/// tells of everything on its way from one physics step to the next: the volumes of every `TriggerField`,
/// and the colliders that are triggers or bear a tag. Rays and other swept triggers pass through it.
class SweptTrigger : public Collider {
 public:
  explicit SweptTrigger(Vec3 size, Vec3 centre = Vec3{0});

  /// Call when it is put somewhere else, so that the way there is not swept. Being shown does the same.
  void Restart() { _last.reset(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  std::optional<PlacedShape> _last;
};

}  // namespace engine
