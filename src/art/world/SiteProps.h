#pragma once

#include "engine/render/Mesh.h"

// The fittings of the digging site. Each stands on its origin.
namespace pelvaro {

/// Two bays that open towards +z, each under a leaning board.
struct GarageShape {
  static constexpr float kWidth = 12;
  static constexpr float kDepth = 7;
  /// From the middle to the middle of a bay.
  static constexpr float kBayOffset = 2.9f;
  static constexpr float kDoorWidth = 4.2f;
  static constexpr float kDoorHeight = 3.3f;
  static constexpr float kBoardLean = 35;
  static inline const engine::Vec2 kBoardSize{5.5f, 2.9f};
  /// The middle of a board's face, for a bay at x = 0.
  static inline const engine::Vec3 kBoard{0, 5.6f, 2.7f};
};

engine::MeshPtr GarageMesh();
/// Hangs from its origin, so that it unrolls when it grows.
engine::MeshPtr ShutterMesh();

/// A measuring pole with a leaning board that faces -z.
struct DepthSignShape {
  static constexpr float kLean = 35;
  static inline const engine::Vec2 kSize{4.6f, 2.2f};
  static inline const engine::Vec3 kFace{0, 2, 0};
};

engine::MeshPtr DepthSignMesh();

/// Both run along x from their origin.
inline constexpr float kFenceLength = 4;
engine::MeshPtr FenceMesh();
engine::MeshPtr BarrierMesh();

engine::MeshPtr TrafficConeMesh();
engine::MeshPtr FloodlightMesh();
engine::MeshPtr BarrelsMesh();
engine::MeshPtr PipeStackMesh();
engine::MeshPtr BrickPalletMesh();
engine::MeshPtr ContainerMesh();
engine::MeshPtr SandHeapMesh();

}  // namespace pelvaro
