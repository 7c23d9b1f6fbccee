#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Where the intro's cameras and its stamp go. Its two sets are built around these places.
namespace intro {

struct Shot {
  /// Moves and turns the camera evenly to this shot, and answers the turn.
  engine::Tween Approach(engine::Object& camera, float seconds) const {
    camera.Tween().Position(position, seconds).Ease(engine::Easing::Linear);
    return camera.Tween().Rotation(angles, seconds).Ease(engine::Easing::Linear);
  }

  engine::Vec3 position;
  engine::Vec3 angles;
};

inline const Shot kAftermath{{30.63f, 30.57f, -239.9f}, {-11.755f, 33.888f, -0.008f}};

inline const Shot kHost{{-223.0048f, 208.8f, -233.3f}, {19.526f, 180, 0}};
inline const Shot kModel{{-223.73f, 208.37f, -232.8f}, {39.24f, 180, 0}};
inline constexpr float kModelPanEndX = -222.39f;
inline const Shot kContract{{-227.996f, 208.3947f, -238.031f}, {90.92798f, 180, -0.0009765625f}};

inline const engine::Vec3 kStampDown{-227.84f, 206.95f, -237.97f};
inline const engine::Vec3 kStampAside{-227, 207.475f, -237.97f};

}  // namespace intro

}  // namespace pelvaro
