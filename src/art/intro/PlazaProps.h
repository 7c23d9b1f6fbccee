#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/particles/ParticleStyle.h"

namespace pelvaro {

// The square of the intro's first scene, which is seen from -z.

/// The parts of the tower, each centred on its origin.
struct TowerShape {
  static inline const engine::Vec3 kLobby{4.2f, 2.2f, 3.6f};
  static inline const engine::Vec3 kRoom{1.3f, 1.1f, 1.6f};
  static inline const engine::Vec3 kRoof{2.6f, 1.3f, 3};
};
engine::MeshPtr TowerLobbyMesh();
engine::MeshPtr TowerRoomMesh(engine::Color wall);
engine::MeshPtr TowerRoofMesh();

/// Grass, paving and hills, with a red carpet from the origin to `doorZ`.
engine::MeshPtr PlazaGroundMesh(float doorZ);
/// Posts and ropes along that carpet.
engine::MeshPtr CarpetRopesMesh(float doorZ);
/// Tied to its origin.
engine::MeshPtr BalloonsMesh();
engine::MeshPtr CloudsMesh();

engine::ParticleStyle Confetti();
engine::ParticleStyle CameraFlashes();
engine::ParticleStyle CollapseDust();

}  // namespace pelvaro
