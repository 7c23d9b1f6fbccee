/*
 * Decides which enabled cameras make up the screen, and converts between pixels and the world.
 * Enabling a camera puts it in the shared ActiveSet, from which Showing picks and sorts. The
 * conversions share HalfExtent, which gives the size of the view at a depth, and flip y because
 * pixels count downward. They use the owner's position and rotation, while the view matrix comes
 * from its DrawMatrix.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;
const Vec2 kFlipY{1, -1};

// At least one pixel each way, so that the divisions by it hold for a window of size zero.
Vec2 ScreenSize() { return glm::max(Screen::Current().size, 1.f); }

}  // namespace

Camera* Camera::Main() {
  if (const std::vector<Camera*> showing = Showing(); !showing.empty()) return showing.front();
  // While a scene comes alive, others are created before its camera is enabled.
  for (Camera* camera : Scenes::Root().FindAllBelow<Camera>()) {
    if (camera->IsActive() && camera->IsEnabled()) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::Showing() {
  std::vector<Camera*> cameras = ActiveSet<Camera>::All();
  // Cameras equal in both order and frame keep their places from the ActiveSet.
  std::ranges::stable_sort(
      cameras, {}, [](const Camera* camera) { return std::pair(camera->order, camera->_shownInFrame); });
  // The last camera that does not draw on top is the base, and those before it are dropped. With
  // base, base, on top in sorted order, the last two stay. If all draw on top, none is dropped.
  const auto base = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* c) { return !c->drawsOnTop; });
  if (base != cameras.rend()) cameras.erase(cameras.begin(), base.base() - 1);
  return cameras;
}

Ray Camera::ScreenToRay(Vec2 screen) const {
  // Maps pixels to -1 to 1 with y up: on a screen 800 wide, x = 200 gives -0.5.
  const Vec2 across = (screen / ScreenSize() * 2.f - 1.f) * kFlipY;
  const Vec3 direction = orthographic ? kForward : glm::normalize(Vec3(across * HalfExtent(1), 1));
  return {ScreenToWorld(screen, nearPlane), Owner().Rotation() * direction};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float depth) const {
  const Vec2 across = (screen / ScreenSize() * 2.f - 1.f) * kFlipY;
  return Owner().Position() + Owner().Rotation() * Vec3(across * HalfExtent(depth), depth);
}

std::optional<Vec3> Camera::ScreenToGround(Vec2 screen, float height) const {
  const Ray ray = ScreenToRay(screen);
  // A ray this level would meet the plane nowhere or extremely far off.
  if (std::abs(ray.direction.y) < kTiny) return std::nullopt;
  const float distance = (height - ray.origin.y) / ray.direction.y;
  // A negative distance means that the plane lies behind the ray's start.
  return distance < 0 ? std::nullopt : std::optional(ray.At(distance));
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  // The conjugate of a unit quaternion is its inverse, so this undoes the rotation.
  const Vec3 local = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
  // In perspective a point behind the camera has a negative extent, which mirrors its x and y:
  // check the depth before using them.
  const Vec2 across = Vec2(local) / HalfExtent(std::abs(local.z) < kTiny ? kTiny : local.z);
  return {(across * kFlipY + 1.f) * 0.5f * ScreenSize(), local.z};
}

Mat4 Camera::ViewMatrix() const {
  Mat4 placement = Owner().DrawMatrix();
  // Takes the scale out of the axes; the fourth column, the position, stays.
  for (int axis = 0; axis < 3; ++axis) placement[axis] = glm::normalize(placement[axis]);
  return glm::inverse(placement);
}

Mat4 Camera::ProjectionMatrix(float aspect, float farthest) const {
  if (!orthographic) return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farthest);
  const float halfWidth = orthographicSize * aspect;
  return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farthest);
}

Mat4 Camera::ViewProjection() const {
  return ProjectionMatrix(ScreenSize().x / ScreenSize().y, farPlane) * ViewMatrix();
}

void Camera::OnEnable() {
  _shownInFrame = Time::FrameCount();
  ActiveSet<Camera>::Add(*this);
}

void Camera::OnDisable() { ActiveSet<Camera>::Remove(*this); }

Vec2 Camera::HalfExtent(float depth) const {
  // In perspective the view widens with depth: 60 degrees at depth 10 give about 5.77. An
  // orthographic one ignores depth.
  const float half = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
  return {half * ScreenSize().x / ScreenSize().y, half};
}

}  // namespace engine
