#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Math.h"

namespace engine {

/// Lets the player press the `Collider` on its object, as seen by the main camera. A pointer that a screen
/// took never gets here; colliders that are not pressable hide nothing. Positions are screen pixels.
class Pressable : public Component {
 public:
  /// The nearest one at a point of the screen, or null.
  static Pressable* At(Vec2 screen);
  /// A pixel at which `At` finds this one, if there is any, and the pixels its collider covers.
  std::optional<Vec2> FindPressPoint() const;
  Rect ScreenRect() const;

  bool IsHeld() const { return _pointerId.has_value(); }

  Event<Vec2> pressed;
  /// In every frame from the press to the release, both included, wherever the pointer is.
  Event<Vec2> dragged;
  Event<Vec2> released;
  /// After `released`, when the pointer stayed near where it came down.
  Event<> tapped;
  /// In place of `released`, when the game was paused or this was switched off.
  Event<> cancelled;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PressRouter;

  std::optional<int> _pointerId;
  bool _strayed = false;
};

}  // namespace engine
