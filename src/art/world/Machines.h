#pragma once

#include "engine/render/Mesh.h"

// Every machine stands on its origin, faces +z and is 2 units wide.
namespace pelvaro {

struct BulldozerMeshes {
  /// How far the blade reaches ahead of the origin, and half the length of the tracks.
  static constexpr float kReach = 1.75f;
  static constexpr float kHalfBase = 1.1f;
  static inline const engine::Vec3 kArmPivot{0, 1.25f, -0.1f};
  static inline const engine::Vec3 kExhaust{0.3f, 2.15f, 0.65f};

  engine::MeshPtr body;
  /// The arms with the blade, about their pivot.
  engine::MeshPtr arm;
};

BulldozerMeshes StandardBulldozer();
/// The red and gold one of the limited offer.
BulldozerMeshes DeluxeBulldozer();

struct TruckMeshes {
  static constexpr float kHalfLength = 2;
  static constexpr float kHalfBase = 1.3f;
  static inline const engine::Vec3 kTipperHinge{0, 1, -1.7f};
  /// The middle of the load's floor, from the hinge.
  static inline const engine::Vec3 kLoad{0, 0.35f, 1};

  engine::MeshPtr body;
  /// About its hinge.
  engine::MeshPtr tipper;
};

TruckMeshes DumpTruck();

struct SuperBulldozerMeshes {
  static constexpr float kWheelRadius = 0.62f;
  /// The front right wheel; the others mirror it.
  static inline const engine::Vec3 kWheel{0.8f, kWheelRadius, 0.68f};
  static inline const engine::Vec3 kJet{0.45f, 1.65f, -1.75f};

  engine::MeshPtr body;
  engine::MeshPtr wheel;
};

SuperBulldozerMeshes SuperBulldozerLook();

}  // namespace pelvaro
