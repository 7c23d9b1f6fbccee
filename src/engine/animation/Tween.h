#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Easing.h"
#include "engine/scene/Job.h"

namespace engine {

class TweenJob;

enum class Loop { Restart, Yoyo };

/// A handle on a running tween, made by `Object::Tween()`. It takes its starting value when its delay is
/// over. Every operation is harmless on a tween that has ended.
class Tween : public JobHandle {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenJob>& job);

  /// Out-quad unless set.
  Tween Ease(Easing easing) const;
  Tween Delay(float seconds) const;
  /// `count` passes in all; with `Loop::Yoyo` every second one runs backwards.
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  /// Ignores the time scale.
  Tween RealTime() const;
  /// Runs when the tween completes, but not when it is killed or taken over.
  Tween Then(std::function<void()> action) const;

  // For a sequence: the next step starts when all before it have ended, a joined one with the step before it.
  Tween Append(const Tween& step) const;
  Tween Join(const Tween& step) const;
  Tween AppendWait(float seconds) const;
  Tween AppendCall(std::function<void()> action) const;

  /// Leaves the value where it is.
  void Kill() const { Stop(); }
  /// Jumps to the end and runs the completion.
  void Complete() const;

 private:
  std::shared_ptr<TweenJob> Running() const;
};

}  // namespace engine
