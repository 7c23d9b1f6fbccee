#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/particles/ParticleStyle.h"

namespace pelvaro {

/// It stands on its origin and faces +z. The rotors are made about their hubs.
struct HelicopterMeshes {
  static inline const engine::Vec3 kMast{0, 3.25f, 0.1f};
  static inline const engine::Vec3 kTailHub{0.22f, 2.65f, -4.05f};

  engine::MeshPtr body;
  engine::MeshPtr rotor;
  engine::MeshPtr tailRotor;
};

HelicopterMeshes Helicopter();

inline constexpr float kHelipadHeight = 0.25f;
engine::MeshPtr HelipadMesh(float radius);
engine::ParticleStyle Downwash();

}  // namespace pelvaro
