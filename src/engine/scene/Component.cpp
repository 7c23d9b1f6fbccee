/*
 * Turns changes of a component and its object into lifecycle hooks, and its routines and timed
 * calls into jobs. Each job is tied to the component's life and handed to the scheduler, while its
 * handle goes into one of two lists so that routines and calls can be stopped apart. `Create` must
 * have run on an active object before `FollowObject` can enable anything.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Slot.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

class RoutineJob : public Job {
 public:
  explicit RoutineJob(Routine routine) : _routine(std::move(routine)) {}

  // Catches by itself because `StartRoutine` also calls it directly. A routine that threw is ended
  // and not resumed.
  void Advance() override {
    try {
      if (_routine.Advance(*this)) End();
    } catch (...) {
      End();
      Log::CaughtException();
    }
  }

 private:
  Routine _routine;
};

class DelayedCall : public Job {
 public:
  DelayedCall(double delay, double interval, std::function<void()> action)
      : _left(delay), _interval(interval), _action(std::move(action)) {}

  void Advance() override {
    // Summed frame times are inexact: ten frames of 0.1 s may leave a tiny rest of a 1 s delay,
    // which would cost another frame.
    constexpr double kRoundingSlack = 1e-6;
    // This frame's delta passed before the call was made, so it must not count.
    if (Time::FrameCount() == _madeInFrame) return;
    _left -= Time::Delta();
    if (_left > kRoundingSlack) return;
    // Adding keeps the beat: with an interval of 1 and 0.2 s of lateness, the next call is due in
    // 0.8 s. At most one call is made per frame.
    _left += _interval;
    // Ended before the action, so its handle already reads as not running inside it.
    if (_interval <= 0) End();
    _action();
  }

 private:
  std::int64_t _madeInFrame = Time::FrameCount();
  double _left;
  double _interval;
  std::function<void()> _action;
};

void StopAll(std::vector<JobHandle>& jobs) {
  for (const auto& job : jobs) job.Stop();
  jobs.clear();
}

}  // namespace

void Component::SetActive(bool active) const { _owner->SetActive(active); }
bool Component::IsActive() const { return _owner->IsActive(); }
Tweener Component::Tween() const { return _owner->Tween(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  FollowObject();
}

void Component::Remove() { Slot<Stage>().Doom(*this); }

JobHandle Component::StartRoutine(Routine routine) {
  if (!IsActive()) return {};
  const auto job = std::make_shared<RoutineJob>(std::move(routine));
  // Listed before its first turn, so the routine can be stopped even from its own opening part.
  const JobHandle handle = Schedule(job, _routines);
  job->Advance();
  return handle;
}

void Component::StopRoutines() { StopAll(_routines); }

JobHandle Component::After(double seconds, std::function<void()> action) {
  return Every(seconds, 0, std::move(action));
}

JobHandle Component::Every(double firstAfter, double interval, std::function<void()> action) {
  return Schedule(std::make_shared<DelayedCall>(firstAfter, interval, std::move(action)), _calls);
}

void Component::CancelCalls() { StopAll(_calls); }

JobHandle Component::Schedule(std::shared_ptr<Job> job, std::vector<JobHandle>& kind) {
  job->owner = Life();
  job->runsWhileCovered = _owner->IsOverlay();
  // Drops finished handles, so the list does not grow with every call ever made.
  std::erase_if(kind, [](const JobHandle& handle) { return !handle.IsRunning(); });
  return kind.emplace_back(Scheduler::Add(std::move(job)));
}

void Component::Create() {
  if (_created || !IsActive()) return;
  // Set first, so that activating the object from within `OnCreate` does not create it twice.
  _created = true;
  Guarded([this] { OnCreate(); });
}

void Component::FollowObject() {
  const bool shouldRun = _created && _enabled && IsActive();
  if (shouldRun != _running) {
    // Set before the hook, so a component that disables itself in `OnEnable` gets its `OnDisable`
    // at once.
    _running = shouldRun;
    if (shouldRun) Slot<Stage>().List(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
  }
}

}  // namespace engine
