#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

namespace engine {

class Object;

/// Starts tweens that belong to one object. They go on while it is hidden and die with it.
/// A newer tween of a property takes over from an older one.
class Tweener {
 public:
  explicit Tweener(Object& target) : _target(&target) {}

  Tween Position(Vec3 to, float seconds) const;
  Tween LocalPosition(Vec3 to, float seconds) const;
  Tween LocalX(float to, float seconds) const { return LocalAxis(0, to, seconds); }
  Tween LocalY(float to, float seconds) const { return LocalAxis(1, to, seconds); }
  Tween LocalZ(float to, float seconds) const { return LocalAxis(2, to, seconds); }
  /// To a point in the world, along an arc that rises `height` above the straight way.
  Tween Jump(Vec3 to, float height, float seconds) const;

  /// By the shortest way.
  Tween Rotation(Vec3 degrees, float seconds) const;
  Tween LocalRotation(Vec3 degrees, float seconds) const;
  Tween LookAt(Vec3 point, float seconds) const;
  /// By these angles about the object's own axes, also beyond a full turn.
  Tween Spin(Vec3 degrees, float seconds) const;

  Tween Scale(Vec3 to, float seconds) const;
  Tween Scale(float to, float seconds) const { return Scale(Vec3{to}, seconds); }
  Tween ScaleX(float to, float seconds) const { return ScaleAxis(0, to, seconds); }
  Tween ScaleY(float to, float seconds) const { return ScaleAxis(1, to, seconds); }
  Tween ScaleZ(float to, float seconds) const { return ScaleAxis(2, to, seconds); }

  /// Swings out by `amount` and settles where it began; `vibrations` is the number of swings a second.
  Tween PunchScale(Vec3 amount, float seconds, int vibrations = 10) const;
  Tween PunchPosition(Vec3 amount, float seconds, int vibrations = 10) const;
  Tween PunchRotation(Vec3 degrees, float seconds, int vibrations = 10) const;
  /// Jitters in random directions, less and less, and ends where it began.
  Tween ShakePosition(Vec3 strength, float seconds, int vibrations = 10) const;
  Tween ShakeRotation(Vec3 degrees, float seconds, int vibrations = 10) const;

  // For objects of a screen.
  /// The opacity of the object and all below it.
  Tween Fade(float to, float seconds) const;
  /// The colour of its label, image or shape.
  Tween Tint(Color to, float seconds) const;
  Tween Fill(float to, float seconds) const;
  Tween Size(Vec2 to, float seconds) const;

  Tween Value(float from, float to, float seconds, std::function<void(float)> set) const;
  Tween Wait(float seconds) const;
  /// An empty sequence, to be filled with `Append` and `Join`.
  Tween Sequence() const { return Wait(0); }

  void KillAll() const;
  void CompleteAll() const;

 private:
  using Begin = std::function<std::function<void(float)>()>;

  Tween Start(std::uint16_t properties, float seconds, Begin begin, bool returnsToStart = false) const;
  Tween LocalAxis(int axis, float to, float seconds) const;
  Tween ScaleAxis(int axis, float to, float seconds) const;
  Tween Turn(std::function<Quat()> localGoal, float seconds) const;
  Tween Wobble(std::uint16_t property, float seconds, std::function<Vec3(float)> offset) const;

  Object* _target;
};

}  // namespace engine
