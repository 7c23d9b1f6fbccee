#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Camera;

/// Lets the player drag, fling, pinch and wheel a perspective camera over level ground; the ground stays
/// under the finger. The camera is on this object or below it, and keeps the angles it was given. Nothing is
/// cached, so others may move the object at any time; switch this off with `SetEnabled` while they do.
class TouchCamera : public Component {
 public:
  /// The point of the ground in the middle of the view, and how far the camera is from it.
  Vec3 Focus() const;
  float Distance() const;
  /// Where the object has to be to look at `focus` from `distance`.
  Vec3 PositionFor(Vec3 focus, float distance) const;

  float MaximumDistance() const;
  /// Glides out to `MaximumDistance`, unless the player zooms first.
  void ZoomToMaximum() { _zoomGoal = MaximumDistance(); }

  /// The corners, as (x, z), of the rectangle that the focus stays in. From outside it glides back.
  Vec2 boundaryMin{-100};
  Vec2 boundaryMax{100};
  float groundHeight = 0;
  float nearest = 20;
  float farthest = 120;
  /// When above 0, the view widens with the boundary: the camera gets no farther away than `nearest` plus
  /// this much for each unit of the boundary's diagonal.
  float distancePerDiagonal = 0;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Vec3 ViewDirection() const;
  /// True while a pointer holds the ground.
  bool FollowPointers(float seconds);
  void FollowWheel();
  void Coast(float seconds);
  void GlideZoom(float seconds);
  void GlideIntoBoundary(float seconds);
  /// Answers how far it got before the boundary stopped it.
  Vec3 Pan(Vec3 way);
  void ZoomAround(Vec2 screen, float distance);
  Vec3 Bounded(Vec3 focus) const;

  Ref<Camera> _camera;
  Vec3 _velocity{0};
  std::optional<float> _zoomGoal;
  std::optional<Vec2> _zoomAnchor;
};

}  // namespace engine
