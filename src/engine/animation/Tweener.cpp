/*
 * Builds the jobs behind an object's tweens. Most methods give Start a function that reads the
 * starting value once the delay is over and returns the setter for each share of the way. The
 * property bits must match what that setter writes, since they decide which running tweens are
 * taken over.
 */
#include "engine/animation/Tweener.h"

#include <cmath>

#include "engine/animation/TweenJob.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"

namespace engine {
namespace {

using Setter = TweenJob::Setter;

// At least two legs, one out and one back: 0.25 seconds at 10 a second gives 2.
int SwingCount(float seconds, int vibrations) {
  return std::max(2, static_cast<int>(seconds * static_cast<float>(vibrations)));
}

/// Goes through `count` points, the first and last of which are no offset at all, and fades on the way.
std::function<Vec3(float)> Through(int count, const std::function<Vec3(int)>& swing) {
  std::vector<Vec3> points{Vec3{0}};
  // With a count of 4 the swings are weighted 1, 0.75 and 0.5, which makes five points with the
  // zeros at both ends.
  for (int i = 0; i < count - 1; ++i) points.push_back(swing(i) * (1 - static_cast<float>(i) / count));
  points.emplace_back(0);
  return [points, count](float t) {
    // At t = 1 the product equals `count`, one past the last leg, so it is held back.
    const int leg = std::min(static_cast<int>(t * count), count - 1);
    return Lerp(points[leg], points[leg + 1], Ease(Easing::InOutSine, t * count - leg));
  };
}

std::function<Vec3(float)> Punch(Vec3 amount, float seconds, int vibrations) {
  // Capturing by reference is fine here, because Through calls the swing before it returns and
  // keeps only the points.
  return Through(SwingCount(seconds, vibrations), [&](int i) { return i % 2 == 0 ? amount : -amount; });
}

// The directions are drawn once, when the tween is made, so a looped shake repeats the same path.
// A zero in `strength` keeps that axis still.
std::function<Vec3(float)> Shake(Vec3 strength, float seconds, int vibrations) {
  return Through(SwingCount(seconds, vibrations),
                 [&](int) { return Direction(Random().InUnitSphere()) * strength; });
}

}  // namespace

Tween Tweener::Start(std::uint16_t properties, float seconds, Begin begin, bool returnsToStart) const {
  const auto job = std::make_shared<TweenJob>();
  job->owner = _target->Life();
  job->runsWhileCovered = _target->IsOverlay();
  job->target = _target;
  job->properties = properties;
  job->duration = seconds;
  job->begin = std::move(begin);
  job->returnsToStart = returnsToStart;
  // The object holds its jobs weakly, so entries of jobs that are gone are cleared out whenever a
  // tween is added.
  std::erase_if(_target->_tweens, [](const auto& tween) { return tween.expired(); });
  _target->_tweens.push_back(job);
  Scheduler::Add(job);
  return Tween(job);
}

// With a height of 0 the arc vanishes and leaves a straight way.
Tween Tweener::Position(Vec3 to, float seconds) const { return Jump(to, 0, seconds).Ease(Easing::OutQuad); }

Tween Tweener::Jump(Vec3 to, float height, float seconds) const {
  const auto begin = [object = _target, to, height]() -> Setter {
    return [=, from = object->Position()](float t) {
      // The arc is 0 at both ends and exactly `height` halfway: a height of 2 gives 1.5 at a
      // quarter of the way.
      object->SetPosition(Lerp(from, to, t) + kUp * (4 * height * t * (1 - t)));
    };
  };
  return Start(TweenJob::kPosition, seconds, begin).Ease(Easing::Linear);
}

Tween Tweener::LocalPosition(Vec3 to, float seconds) const {
  return Start(TweenJob::kPosition, seconds, [object = _target, to]() -> Setter {
    return [=, from = object->LocalPosition()](float t) { object->SetLocalPosition(Lerp(from, to, t)); };
  });
}

Tween Tweener::LocalAxis(int axis, float to, float seconds) const {
  // Relies on the bits following the order of the axes: axis 2 gives 4, which is kZ.
  return Start(TweenJob::kX << axis, seconds, [object = _target, axis, to]() -> Setter {
    return [=, from = object->LocalPosition()[axis]](float t) {
      // Read afresh each time, so that tweens of the other axes can run alongside without being
      // overwritten.
      Vec3 position = object->LocalPosition();
      position[axis] = Lerp(from, to, t);
      object->SetLocalPosition(position);
    };
  });
}

// The goal is a function because it is worked out only when the tween starts; the parent or the
// object may have moved during the delay.
Tween Tweener::Turn(std::function<Quat()> localGoal, float seconds) const {
  return Start(TweenJob::kRotation, seconds,
               [object = _target, localGoal = std::move(localGoal)]() -> Setter {
                 return [object, from = object->LocalRotation(), to = localGoal()](float t) {
                   // The last step sets the goal itself, free of rounding from the interpolation.
                   object->SetLocalRotation(t == 1 ? to : glm::normalize(glm::slerp(from, to, t)));
                 };
               });
}

Tween Tweener::LocalRotation(Vec3 degrees, float seconds) const {
  return Turn([degrees] { return FromAngles(degrees); }, seconds);
}

Tween Tweener::Rotation(Vec3 degrees, float seconds) const {
  // A world rotation is the parent's times the local one, so the parent's is undone from the left;
  // the conjugate is the inverse of a unit quaternion.
  return Turn([object = _target,
               degrees] { return glm::conjugate(object->Parent()->Rotation()) * FromAngles(degrees); },
              seconds);
}

Tween Tweener::LookAt(Vec3 point, float seconds) const {
  const auto goal = [object = _target, point] {
    const Vec3 direction = Direction(point - object->Position());
    // A point at the object's own position gives no direction to face, so the object stays as it
    // is.
    if (direction == Vec3{0}) return object->LocalRotation();
    return glm::conjugate(object->Parent()->Rotation()) * Facing(direction);
  };
  return Turn(goal, seconds);
}

Tween Tweener::Spin(Vec3 degrees, float seconds) const {
  return Start(TweenJob::kRotation, seconds, [object = _target, degrees]() -> Setter {
    return [=, from = object->LocalRotation()](float t) {
      // The angles are scaled before they become a rotation, so 720 degrees makes two turns;
      // interpolating between the end rotations would show none. Multiplying on the right turns
      // about the object's own axes.
      object->SetLocalRotation(from * FromAngles(degrees * t));
    };
  });
}

Tween Tweener::Scale(Vec3 to, float seconds) const {
  return Start(TweenJob::kScale, seconds, [object = _target, to]() -> Setter {
    return [=, from = object->LocalScale()](float t) { object->SetLocalScale(Lerp(from, to, t)); };
  });
}

Tween Tweener::ScaleAxis(int axis, float to, float seconds) const {
  return Start(TweenJob::kScaleX << axis, seconds, [object = _target, axis, to]() -> Setter {
    return [=, from = object->LocalScale()[axis]](float t) {
      Vec3 scale = object->LocalScale();
      scale[axis] = Lerp(from, to, t);
      object->SetLocalScale(scale);
    };
  });
}

// Takes kScale or kPosition as a whole; any other property is handled as a rotation.
Tween Tweener::Wobble(std::uint16_t property, float seconds, std::function<Vec3(float)> offset) const {
  const auto begin = [object = _target, property, offset = std::move(offset)]() -> Setter {
    if (property == TweenJob::kScale) {
      return [=, rest = object->LocalScale()](float t) { object->SetLocalScale(rest + offset(t)); };
    }
    if (property == TweenJob::kPosition) {
      return [=, rest = object->LocalPosition()](float t) { object->SetLocalPosition(rest + offset(t)); };
    }
    return [=, rest = object->LocalRotation()](float t) {
      object->SetLocalRotation(rest * FromAngles(offset(t)));
    };
  };
  // Marked as returning to its start: a tween that takes over first calls the setter with 1, where
  // the offset is zero.
  return Start(property, seconds, begin, true).Ease(Easing::Linear);
}

Tween Tweener::PunchScale(Vec3 amount, float seconds, int vibrations) const {
  return Wobble(TweenJob::kScale, seconds, Punch(amount, seconds, vibrations));
}

Tween Tweener::PunchPosition(Vec3 amount, float seconds, int vibrations) const {
  return Wobble(TweenJob::kPosition, seconds, Punch(amount, seconds, vibrations));
}

Tween Tweener::PunchRotation(Vec3 degrees, float seconds, int vibrations) const {
  return Wobble(TweenJob::kRotation, seconds, Punch(degrees, seconds, vibrations));
}

Tween Tweener::ShakePosition(Vec3 strength, float seconds, int vibrations) const {
  return Wobble(TweenJob::kPosition, seconds, Shake(strength, seconds, vibrations));
}

Tween Tweener::ShakeRotation(Vec3 degrees, float seconds, int vibrations) const {
  return Wobble(TweenJob::kRotation, seconds, Shake(degrees, seconds, vibrations));
}

Tween Tweener::Value(float from, float to, float seconds, std::function<void(float)> set) const {
  // Without property bits it neither takes over from other tweens nor is taken over.
  return Start(TweenJob::kNone, seconds,
               [=]() -> Setter { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

// With no `begin` there is no setter, so the job only lets time pass.
Tween Tweener::Wait(float seconds) const { return Start(TweenJob::kNone, seconds, nullptr); }

void Tweener::KillAll() const {
  for (const auto& tween : _target->_tweens) {
    // Ends the jobs without running their completions.
    if (const auto job = tween.lock()) job->End();
  }
}

void Tweener::CompleteAll() const {
  // Goes through a copy, because a completion may start a new tween and so change the object's
  // list.
  for (const auto tweens = _target->_tweens; const auto& tween : tweens) Tween(tween.lock()).Complete();
}

}  // namespace engine
