/*
 * Runs coroutines in slices, one `Advance` at a time. Each `co_await` stores a wait or an inner
 * routine in the promise, and `Advance` resumes the coroutine only once that is over.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

// Sixty frames of a sixtieth of a second must count as a second, whatever the rounding.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

Wait::Wait() : _beganInFrame(Time::FrameCount()) {}

bool Wait::IsOver() {
  if (Time::FrameCount() == _beganInFrame) return false;
  if (_condition) return _condition();
  if (_scaledLeft > 0) _scaledLeft -= Time::Delta();
  // `NextFrame` leaves both times at zero, so it is over as soon as the frame count changes.
  return _scaledLeft <= kRoundingSlack && (_realEnd == 0 || Time::Real() + kRoundingSlack >= _realEnd);
}

Wait NextFrame() { return {}; }

Wait Seconds(double seconds) {
  Wait wait;
  wait._scaledLeft = seconds;
  return wait;
}

Wait RealSeconds(double seconds) {
  Wait wait;
  wait._realEnd = Time::Real() + seconds;
  return wait;
}

Wait Until(std::function<bool()> condition) {
  Wait wait;
  wait._condition = std::move(condition);
  return wait;
}

Routine::Suspension Routine::promise_type::await_transform(Wait next) {
  // A condition that already holds suspends nothing, so the coroutine runs straight on.
  if (next._condition && next._condition()) return {.ready = true};
  wait = std::make_unique<Wait>(std::move(next));
  return {};
}

Routine::Suspension Routine::promise_type::await_transform(Routine next) {
  inner = std::make_unique<Routine>(std::move(next));
  return {};
}

Routine::~Routine() {
  if (_coroutine) _coroutine.destroy();
}

bool Routine::Advance(const Job& job) {
  auto& promise = _coroutine.promise();
  while (!_coroutine.done()) {
    // Tested on every pass, because the code just resumed may have ended the job.
    if (job.IsOver()) return false;
    if (promise.wait && !promise.wait->IsOver()) return false;
    if (promise.inner && (!promise.inner->Advance(job) || job.IsOver())) return false;
    // Both are cleared before resuming, since the next `co_await` fills them again.
    promise.wait.reset();
    promise.inner.reset();
    _coroutine.resume();
  }
  if (promise.error) std::rethrow_exception(promise.error);
  return true;
}

}  // namespace engine
