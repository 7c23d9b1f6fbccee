/*
 * Seek does the work: it turns a time into a pass and a share, sets the value and drives the steps
 * of a sequence by their own Seek.
 */
#include "engine/animation/TweenJob.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kRoundingSlack = 1e-5f;

}  // namespace

void TweenJob::Advance() {
  _elapsed += realTime ? Time::UnscaledDelta() : Time::Delta();
  try {
    // The setter may itself have ended the tween; then no completions run.
    if (!Seek(_elapsed) || IsOver()) return;
  } catch (...) {
    End();
    throw;
  }
  End();
  RunCompletions();
}

void TweenJob::Complete() {
  // An endless tween is cut to one pass, or to two for a yoyo, which ends back at its start.
  if (loops == Tween::kForever) loops = loopKind == Loop::Yoyo ? 2 : 1;
  Seek(Length());
  End();
  RunCompletions();
}

void TweenJob::AddStep(const std::shared_ptr<TweenJob>& step, bool withPrevious) {
  // The sequence plays its own copy; the original leaves the scheduler.
  const float start = withPrevious && !_steps.empty() ? _steps.back().start : duration;
  _steps.push_back({std::make_shared<TweenJob>(*step), start});
  step->End();
  // After 1 second, an appended step of 0.5 starts at 1 and makes 1.5; joining one of 2 to it
  // makes 3.
  duration = std::max(duration, start + step->Length());
}

float TweenJob::Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

bool TweenJob::Seek(double time) {
  const double played = time - delay + kRoundingSlack;
  if (played < 0) return false;
  if (!_started) Start();

  const bool finished = duration <= 0 || (loops != Tween::kForever && played >= duration * loops);
  const int pass = finished ? std::max(loops, 1) - 1 : static_cast<int>(played / duration);
  const float share = finished ? 1 : static_cast<float>(played / duration - pass);
  const bool backwards = loopKind == Loop::Yoyo && pass % 2 == 1;
  if (_set) _set(engine::Ease(easing, backwards ? 1 - share : share));
  if (!_steps.empty()) SeekSteps(pass, share * duration);
  return finished;
}

void TweenJob::SeekSteps(int pass, float time) {
  if (pass != _pass) {
    // Plays the old pass to its end first, so steps that a long frame skipped still finish. Steps
    // stay started, so the new pass reuses their first starting values.
    SeekSteps(_pass, duration);
    _pass = pass;
    for (Step& step : _steps) step.finished = false;
  }
  for (Step& step : _steps) {
    if (IsOver()) return;
    if (step.finished || step.tween->IsOver() || time < step.start) continue;
    step.finished = step.tween->Seek(time - step.start);
    if (step.finished) step.tween->RunCompletions();
  }
}

void TweenJob::Start() {
  _started = true;
  for (const auto& weak : target->_tweens) {
    const auto other = weak.lock();
    if (!other || other.get() == this || other->IsOver()) continue;
    // A tween still in its delay is spared, and takes over in its turn when it starts.
    if (!other->_started || !(other->properties & properties)) continue;
    // Takes the offset away before `begin` below reads the starting value.
    if (other->returnsToStart) other->_set(1);
    other->End();
  }
  if (begin) _set = begin();
}

void TweenJob::RunCompletions() {
  for (const auto& completion : completions) Guarded(completion);
}

}  // namespace engine
