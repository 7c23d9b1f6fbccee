#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Color.h"

namespace pelvaro {

/// A site office stands on its origin, with its door and a leaning board towards -z.
struct OfficeShape {
  static inline const engine::Vec3 kCabin{7, 3.8f, 4.4f};
  /// Where one stands who has just left it.
  static inline const engine::Vec3 kDoorstep{-1.7f, 0, -3.5f};
  static constexpr float kBoardLean = 35;
  static inline const engine::Vec2 kBoardSize{6.4f, 2.3f};
  static inline const engine::Vec3 kBoard{0, 5.2f, -1.3f};
};

/// A ribbed steel cabin with a survey tripod beside it.
engine::MeshPtr DiggingOfficeMesh(engine::Color paint);
/// A plastered one with an awning, and bricks beside it.
engine::MeshPtr ConstructionOfficeMesh(engine::Color paint);

}  // namespace pelvaro
