#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Meetings.h"
#include "engine/scene/Slot.h"

namespace engine {

class Dynamics;
class TriggerField;

struct RayHit : SurfaceHit {
  Collider* collider = nullptr;
};

/// Moves free bodies, sweeps triggers and casts rays. A step without either kind of mover does no work.
class Physics : public System {
 public:
  static constexpr std::uint32_t kEveryLayer = ~0u;
  static constexpr std::uint32_t MaskOf(int layer) { return 1u << layer; }

  /// It outlives scenes.
  static Vec3 Gravity() { return Slot<Physics>()._gravity; }
  static void SetGravity(Vec3 gravity) { Slot<Physics>()._gravity = gravity; }

  /// The nearest collider on the ray, triggers included, as the scene stands at this moment.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = INFINITY,
                                       std::uint32_t layerMask = kEveryLayer);

  Physics();
  ~Physics() override;
  void PhysicsStep() override;

 private:
  friend class Rigidbody;
  friend class SweptTrigger;

  static void Join() { Slot<Physics>(); }
  void SweepTriggers();
  void ListSweepTargets();

  Vec3 _gravity{0, -9.81f, 0};
  std::unique_ptr<Dynamics> _dynamics;
  Meetings _meetings;

  // Kept between steps for their capacity alone.
  std::vector<std::pair<TriggerField*, PlacedShape>> _fields;
  std::vector<std::pair<Collider*, PlacedShape>> _colliders;
  std::vector<Meetings::Overlap> _overlaps;
};

}  // namespace engine
