/*
 * Finds what lies under a pixel by casting the main camera's ray at the colliders of active
 * pressables. The search for a press point goes the other way: it projects the collider to a
 * screen rectangle, then tests points in it with that same ray cast. Switching a pressable off
 * ends its press.
 */
#include "engine/input/Pressable.h"

#include <cmath>

#include "engine/input/PressRouter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"

namespace engine {

Pressable* Pressable::At(Vec2 screen) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenToRay(screen);
  Pressable* nearest = nullptr;
  float reach = camera->farPlane;
  for (Pressable* pressable : ActiveSet<Pressable>::All()) {
    const auto* collider = pressable->Owner().Find<Collider>();
    if (!collider || !collider->IsRunning() || !camera->Sees(pressable->Owner().Layer())) continue;
    if (const auto hit = collider->Placed().Raycast(ray, reach)) {
      nearest = pressable;
      // Each hit shortens the ray, so a later collider counts only if it is nearer.
      reach = hit->distance;
    }
  }
  return nearest;
}

std::optional<Vec2> Pressable::FindPressPoint() const {
  // Clipping to the screen first keeps the tested points visible when the collider is partly
  // outside.
  const Rect rect = ScreenRect().Within({Vec2{0}, Screen::Current().size});
  if (rect.IsEmpty()) return std::nullopt;
  // The middle comes first, then the quarters: a rectangle from x = 100 to 200 is tried at 150,
  // 125 and 175. A point may miss a round shape or hit a nearer pressable, so `At` decides.
  for (const float y : {0.5f, 0.25f, 0.75f}) {
    for (const float x : {0.5f, 0.25f, 0.75f}) {
      const Vec2 point = rect.min + rect.Size() * Vec2{x, y};
      if (At(point) == this) return point;
    }
  }
  return std::nullopt;
}

Rect Pressable::ScreenRect() const {
  const Camera* camera = Camera::Main();
  const auto* collider = Owner().Find<Collider>();
  if (!camera || !collider) return {};
  const PlacedShape place = collider->Placed();
  // Inside out, so that the first corner sets both ends.
  Rect rect{Vec2{INFINITY}, Vec2{-INFINITY}};
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` pick the signs: 5 is binary 101 and gives (1, -1, 1).
    const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
    const Vec3 pixel =
        camera->WorldToScreen(place.position + place.rotation * (side * place.shape.halfExtents));
    // One corner without positive depth empties the whole rectangle, as its pixel cannot bound
    // anything.
    if (pixel.z <= 0) return {};
    rect = {glm::min(rect.min, Vec2{pixel}), glm::max(rect.max, Vec2{pixel})};
  }
  return rect;
}

void Pressable::OnEnable() {
  Slot<PressRouter>();
  ActiveSet<Pressable>::Add(*this);
}

void Pressable::OnDisable() {
  ActiveSet<Pressable>::Remove(*this);
  // The id is cleared before the event, so listeners see it as no longer held.
  if (std::exchange(_pointerId, std::nullopt)) cancelled.Raise();
}

}  // namespace engine
