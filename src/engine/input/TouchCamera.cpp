/*
 * Moves its object so that the camera pans and zooms over level ground. Each frame, pointers drag
 * or pinch; without them the last drag's velocity coasts on. Then wheel steps set a zoom goal, the
 * zoom glides to it, and a focus outside the boundary is drawn back. Focus and distance are worked
 * out anew from the object's position, so each step builds on the one before.
 */
#include "engine/input/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Rates of exponential approach, per second.
constexpr float kFlingSmoothing = 25;
constexpr float kFlingDecay = 4.5f;
constexpr float kZoomRate = 9;
constexpr float kReturnRate = 8;

constexpr float kZoomPerWheelStep = 0.87f;
/// A glide ends when less than this share of the camera's distance is left of it.
constexpr float kSettled = 0.0005f;
constexpr float kSlowestFling = 0.02f;
constexpr float kFastestFling = 3;
constexpr float kLeastPinchPixels = 8;

// The share of the remaining way to cover in this time. Two frames of 1/60 s leave as much as one
// of 1/30 s, so glides do not depend on the frame rate.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

Vec3 TouchCamera::Focus() const { return Owner().Position() + ViewDirection() * Distance(); }

// From 30 above the ground with a view direction of y = -0.5, this gives -30 / -0.5 = 60. The view
// must not be level, or the division has no answer.
float TouchCamera::Distance() const { return (groundHeight - Owner().Position().y) / ViewDirection().y; }

Vec3 TouchCamera::PositionFor(Vec3 focus, float distance) const { return focus - ViewDirection() * distance; }

Vec3 TouchCamera::ViewDirection() const {
  // A scene's builder may ask before anything has been created.
  const Camera& camera = _camera ? *_camera : *Owner().FindAllBelow<Camera>().at(0);
  return camera.Owner().Forward();
}

float TouchCamera::MaximumDistance() const {
  if (distancePerDiagonal <= 0) return farthest;
  // With a boundary of 30 by 40, `nearest` 20 and 0.5 per diagonal, the limit is 20 + 0.5 * 50 =
  // 45, if `farthest` allows it.
  return std::min(farthest, nearest + distancePerDiagonal * glm::distance(boundaryMin, boundaryMax));
}

void TouchCamera::OnCreate() { _camera = Owner().FindAllBelow<Camera>().at(0); }

void TouchCamera::OnFrame() {
  if (!_camera->IsRunning()) return;
  const float seconds = Time::UnscaledDelta();
  if (!FollowPointers(seconds)) Coast(seconds);
  FollowWheel();
  GlideZoom(seconds);
  GlideIntoBoundary(seconds);
}

void TouchCamera::OnDisable() {
  // Otherwise an old fling or zoom would go on when this is switched on again.
  _velocity = Vec3{0};
  _zoomGoal.reset();
  _zoomAnchor.reset();
}

bool TouchCamera::FollowPointers(float seconds) {
  const Pointer* first = nullptr;
  const Pointer* second = nullptr;
  for (const Pointer& pointer : Input::Current().Pointers()) {
    // Takes the first two usable pointers and ignores further ones.
    if (!pointer.takenByUi && !pointer.cancelled && !second) (first ? second : first) = &pointer;
  }
  if (!first) return false;

  const Vec2 position = second ? (first->position + second->position) / 2.0f : first->position;
  const Vec2 delta = second ? (first->delta + second->delta) / 2.0f : first->delta;
  // Both points are taken through the camera as it stands now; panning by their difference brings
  // the ground that was under the finger back under it.
  const auto from = _camera->ScreenToGround(position - delta, groundHeight);
  const auto to = _camera->ScreenToGround(position, groundHeight);
  const Vec3 moved = from && to ? Pan(*from - *to) : Vec3{0};

  // A new touch stops a running fling, and a pinch leaves none behind.
  if (second || first->phase == Pointer::Phase::Began) {
    _velocity = Vec3{0};
  } else if (seconds > 0) {
    // Uses the way actually moved, so pushing against the boundary builds up no speed. Smoothing
    // keeps one jerky frame from deciding the fling.
    _velocity = Lerp(_velocity, moved / seconds, Approach(kFlingSmoothing, seconds));
  }
  if (second) {
    const float gap = glm::distance(first->position, second->position);
    const float gapBefore = glm::distance(first->position - first->delta, second->position - second->delta);
    // Both gaps must be wide enough, since the ratio jumps wildly when fingers nearly touch.
    if (std::min(gap, gapBefore) > kLeastPinchPixels) {
      // Fingers spreading from 100 to 200 pixels halve the distance, say from 60 to 30.
      ZoomAround(position, std::clamp(Distance() * gapBefore / gap, nearest, MaximumDistance()));
    }
    // The pinch overrules a zoom that is still gliding.
    _zoomGoal.reset();
    _zoomAnchor.reset();
  }
  return true;
}

void TouchCamera::FollowWheel() {
  Input& input = Input::Current();
  if (input.Wheel() == 0) return;
  // Steps build on the pending goal, so quick ones add up: two steps from 60 aim at 60 * 0.87 *
  // 0.87, about 45.4.
  const float goal = _zoomGoal.value_or(Distance()) * std::pow(kZoomPerWheelStep, input.Wheel());
  _zoomGoal = std::clamp(goal, nearest, MaximumDistance());
  _zoomAnchor = input.Position();
  input.TakeWheel();
}

void TouchCamera::Coast(float seconds) {
  if (_velocity == Vec3{0}) return;
  const float distance = Distance();
  // Limits scale with the distance, so a fling looks alike at every zoom: at distance 20 the top
  // speed is 60 units per second.
  _velocity = MoveTowards(Vec3{0}, _velocity, kFastestFling * distance);
  if (glm::length(_velocity) < kSlowestFling * distance) _velocity = Vec3{0};
  const float lost = Approach(kFlingDecay, seconds);
  // The exact way covered while the speed decays during this frame. Over a whole fling it adds up
  // to at most the speed divided by 4.5: 45 units per second carry 10 units.
  Pan(_velocity * lost / kFlingDecay);
  _velocity *= 1 - lost;
}

void TouchCamera::GlideZoom(float seconds) {
  if (!_zoomGoal) return;
  const bool settled = std::abs(Distance() - *_zoomGoal) < kSettled * *_zoomGoal;
  // Without an anchor the zoom holds the middle of the screen. The last step lands on the goal
  // itself, as the approach alone would only get closer.
  ZoomAround(_zoomAnchor.value_or(Screen::Current().size / 2.0f),
             settled ? *_zoomGoal : Lerp(Distance(), *_zoomGoal, Approach(kZoomRate, seconds)));
  if (!settled) return;
  _zoomGoal.reset();
  _zoomAnchor.reset();
}

void TouchCamera::GlideIntoBoundary(float seconds) {
  // Zero while the focus is inside, so the next line returns.
  const Vec3 way = Bounded(Focus()) - Focus();
  if (glm::length(way) < kSettled * Distance()) return;
  Owner().SetPosition(Owner().Position() + way * Approach(kReturnRate, seconds));
}

Vec3 TouchCamera::Pan(Vec3 way) {
  const Vec3 focus = Focus();
  // From outside the boundary it may come closer, but get no farther away.
  const Vec3 goal = focus + way;
  // With an edge at x = 100, going from 95 to 105 stops at 100. From 110, a goal of 115 stays at
  // 110, while 105 is allowed.
  const Vec3 allowed = glm::clamp(goal, glm::min(focus, Bounded(goal)), glm::max(focus, Bounded(goal)));
  const Vec3 moved{allowed.x - focus.x, 0, allowed.z - focus.z};
  Owner().SetPosition(Owner().Position() + moved);
  return moved;
}

void TouchCamera::ZoomAround(Vec2 screen, float distance) {
  const auto before = _camera->ScreenToGround(screen, groundHeight);
  Owner().SetPosition(PositionFor(Focus(), distance));
  const auto after = _camera->ScreenToGround(screen, groundHeight);
  // The distance change shifts the ground under the pixel; this pan shifts it back, as far as the
  // boundary lets it.
  if (before && after) Pan(*before - *after);
}

Vec3 TouchCamera::Bounded(Vec3 focus) const {
  // The y of these corners is the world's z. Should the corners cross, `boundaryMin` wins.
  const Vec2 inside = glm::max(boundaryMin, glm::min(boundaryMax, Vec2{focus.x, focus.z}));
  return {inside.x, focus.y, inside.y};
}

}  // namespace engine
