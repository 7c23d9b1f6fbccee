#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Job.h"

namespace engine {

/// What a routine waits for. A wait never ends early, nor in the frame in which it began.
class Wait {
 public:
  bool IsOver();

 private:
  friend Wait NextFrame();
  friend Wait Seconds(double seconds);
  friend Wait RealSeconds(double seconds);
  friend Wait Until(std::function<bool()> condition);
  friend class Routine;

  Wait();

  std::int64_t _beganInFrame;
  double _scaledLeft = 0;
  double _realEnd = 0;
  std::function<bool()> _condition;
};

Wait NextFrame();
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Tests `condition` once a frame. A routine does not wait at all when it holds already.
Wait Until(std::function<bool()> condition);

/// A coroutine for `Component::StartRoutine`. It may `co_await` a `Wait` or another routine.
/// Write routines as member functions that take their arguments by value: a lambda's captures would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct Suspension {
    bool ready = false;

    bool await_ready() const { return ready; }
    void await_suspend(Coroutine) const {}
    void await_resume() const {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    Suspension await_transform(Wait next);
    Suspension await_transform(Routine next);

    std::unique_ptr<Wait> wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  ~Routine();

  /// Runs on as far as it can in this frame, unless `job` is ended meanwhile. True when it has finished.
  bool Advance(const Job& job);

 private:
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

}  // namespace engine
