#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace pelvaro {

// Rudira's office, which is seen from +z. Furniture has its origin in the middle of its top.

/// Floor, rug and a wall of windows, with the origin on the floor at the foot of that wall.
engine::MeshPtr OfficeRoomMesh();
/// The dunes far below, from the same origin.
engine::MeshPtr DesertMesh();
/// Stands on its origin.
engine::MeshPtr PottedPalmMesh();

/// A table whose top is a grid of empty plots between streets, with a river along its near edge.
struct ModelTableShape {
  static constexpr int kColumns = 5;
  static constexpr int kRows = 4;
  static constexpr float kPitch = 0.6f;
  static constexpr float kPlot = 0.5f;
  static constexpr float kHeight = 0.72f;
  static constexpr float kRiverWidth = 0.26f;

  /// Row 0 is the farthest from the viewer.
  static engine::Vec3 PlotCentre(int column, int row) {
    return engine::Vec3{column - (kColumns - 1) / 2.0f, 0, row - (kRows - 1) / 2.0f} * kPitch;
  }
};
engine::MeshPtr ModelTableMesh();
/// The strip of light around the model.
engine::MeshPtr ModelRimMesh();
engine::MeshPtr ModelRiverMesh();
engine::MaterialPtr RippleMaterial();

/// With all that lies on it, and a blank sheet of `paper` size at its origin.
engine::MeshPtr DeskMesh(float height, engine::Vec2 paper);
/// Stands on its origin.
engine::MeshPtr StampMesh();

}  // namespace pelvaro
