#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace pelvaro {

/// The countdown that announces an automatic interstitial. Hiding it keeps its remainder.
class AdBreakWarning {
 public:
  /// Takes a label or slider that is not set from below the warning's object, which it answers; null without
  /// one.
  engine::Object* Resolve();

  /// Answers false when the scene holds no warning.
  bool Start();
  /// Answers true when the time is up.
  bool CountDown(float seconds);
  void Cancel();

  /// Only while it is running.
  void Show() const { SetShown(_running); }
  void Hide() const { SetShown(false); }

  bool IsRunning() const { return _running; }
  float Remaining() const { return _remainingTimer; }

  engine::Ref<engine::Object> timerObject;
  engine::Ref<engine::Object> timerObject2;
  engine::Ref<engine::Label> secondsText;
  engine::Ref<engine::Slider> timerSlider;
  float showTimerValue = 5;

 private:
  float Length() const;
  void SetShown(bool shown) const;
  void Draw() const;

  bool _running = false;
  float _remainingTimer = 0;
};

}  // namespace pelvaro
