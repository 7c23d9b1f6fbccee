/*
 * Runs small animations as functions of the time since an object was shown: each public function
 * hands a pose to Move, which adds a Motion to the widget. Poses set whole values, so Pulse and
 * SpringIn on one object would overwrite each other's scale, while Pulse and Bob combine.
 */
#include "art/widgets/Motion.h"

#include <cmath>
#include <limits>

#include "engine/scene/Time.h"

namespace pelvaro {

using namespace engine;

namespace {

/// Poses its object by the time since it was shown. One that ends rests in its last pose, an endless one in
/// its first.
class Motion : public Component {
 public:
  using Pose = std::function<void(Object&, float seconds)>;
  static constexpr float kEndless = std::numeric_limits<float>::infinity();

  Motion(Pose pose, float length) : _pose(std::move(pose)), _length(length) {}

 private:
  void OnEnable() override { _pose(Owner(), _seconds = 0); }
  // A SpringIn hidden halfway through thus ends at full scale, not half grown.
  void OnDisable() override { _pose(Owner(), _length == kEndless ? 0 : _length); }
  void OnFrame() override {
    // The min lands the last pose exactly on the length, after which the object is left alone.
    if (_seconds < _length) _pose(Owner(), _seconds = std::min(_seconds + Time::UnscaledDelta(), _length));
  }

  Pose _pose;
  float _length;
  float _seconds = 0;
};

Component& Move(Parent widget, Motion::Pose pose, float length = Motion::kEndless) {
  return widget.object.Add<Motion>(std::move(pose), length);
}

/// From 0 to 1 and back in each period.
float Swell(float seconds, float period) { return (1 - std::cos(2 * kPi * seconds / period)) / 2; }

}  // namespace

Component& Pulse(Parent widget, float amount, float period) {
  return Move(widget, [=](Object& object, float seconds) {
    object.SetLocalScale(1 + amount * Swell(seconds, period));
  });
}

Component& Bob(Parent widget, Vec2 reach, float period) {
  // The rest position is read when Bob is called, so the widget must be placed first; a later move
  // is overwritten on the next frame.
  return Move(widget, [=, rest = widget.object.LocalPosition()](Object& object, float seconds) {
    object.SetLocalPosition(rest + Vec3{reach, 0} * Swell(seconds, period));
  });
}

Component& Turn(Parent widget, float degreesPerSecond) {
  return Move(widget, [=](Object& object, float seconds) {
    object.SetLocalAngles({0, 0, -degreesPerSecond * seconds});
  });
}

Component& Wiggle(Parent widget, float period) {
  constexpr float kSeconds = 0.6f, kDegrees = 10, kSwings = 3;
  return Move(widget, [=](Object& object, float seconds) {
    // After 0.6 seconds the share stays at 1 until the period ends, which makes the angle 0. A
    // period shorter than that cuts the swings off.
    const float share = Clamp01(std::fmod(seconds, period) / kSeconds);
    object.SetLocalAngles({0, 0, kDegrees * (1 - share) * std::sin(2 * kPi * kSwings * share)});
  });
}

Component& SpringIn(Parent widget, float fromScale) {
  constexpr float kSeconds = 0.28f;
  const auto pose = [=](Object& object, float seconds) {
    // Needs no clamp, as Motion passes no more than the length given to Move. The ease overshoots
    // 1 before it settles there.
    object.SetLocalScale(Lerp(fromScale, 1.0f, Ease(Easing::OutBack, seconds / kSeconds)));
  };
  return Move(widget, pose, kSeconds);
}

Component& FadeIn(Parent widget) {
  constexpr float kSeconds = 0.15f;
  return Move(
      widget, [](Object& object, float seconds) { object.Get<Box>().opacity = seconds / kSeconds; },
      kSeconds);
}

}  // namespace pelvaro
