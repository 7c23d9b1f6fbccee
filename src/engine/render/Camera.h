#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Sky.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

/// Looks along its object's z axis and fills the screen. Screen points are pixels from the top left. It
/// needs no renderer.
class Camera : public Component {
 public:
  /// The camera whose picture is the base of the screen, or null.
  static Camera* Main();
  /// `Main()` and those that draw on top of it, in drawing order.
  static std::vector<Camera*> Showing();

  /// Starts on the near plane; its direction has length 1.
  Ray ScreenToRay(Vec2 screen) const;
  /// The point that lies `depth` in front of the camera, measured along its axis.
  Vec3 ScreenToWorld(Vec2 screen, float depth) const;
  /// Where the ray through the point meets a level plane, if it does.
  std::optional<Vec3> ScreenToGround(Vec2 screen, float height = 0) const;
  /// Pixels in x and y, and the depth in z, which is negative behind the camera.
  Vec3 WorldToScreen(Vec3 world) const;

  /// As drawn in this frame. The scale of the object does not count.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect, float farthest) const;
  /// For the shape of the screen.
  Mat4 ViewProjection() const;

  bool Sees(int layer) const { return (layerMask >> layer & 1) != 0; }

  /// From the bottom to the top of the screen, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height of an orthographic view.
  float orthographicSize = 5;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  /// How far away shadows end. A camera that sees the horizon gets sharper ones from a shorter distance.
  float shadowDistance = 400;

  /// A higher order draws later; among equals, the one shown last does.
  int order = 0;
  /// Draws over the picture of the cameras before it, with no sky.
  bool drawsOnTop = false;
  std::uint32_t layerMask = ~0u;
  Sky sky;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the width and height of what is seen at that depth.
  Vec2 HalfExtent(float depth) const;

  std::int64_t _shownInFrame = 0;
};

}  // namespace engine
