/*
 * A handle that can be chained: its setters look up the job, change it if it still runs and return
 * the handle. Building a sequence hands the steps over to the sequence's job.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenJob.h"
#include "engine/scene/Object.h"

namespace engine {

Tween::Tween(const std::shared_ptr<TweenJob>& job) : JobHandle(job) {}

std::shared_ptr<TweenJob> Tween::Running() const {
  return IsRunning() ? std::static_pointer_cast<TweenJob>(_job.lock()) : nullptr;
}

Tween Tween::Ease(Easing easing) const {
  if (const auto job = Running()) job->easing = easing;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (const auto job = Running()) job->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
  if (const auto job = Running()) {
    job->loops = count;
    job->loopKind = kind;
  }
  return *this;
}

Tween Tween::RealTime() const {
  if (const auto job = Running()) job->realTime = true;
  return *this;
}

Tween Tween::Then(std::function<void()> action) const {
  if (const auto job = Running()) job->completions.push_back(std::move(action));
  return *this;
}

// The sequence plays a copy and ends the original, so a step must be fully set up before it is
// passed in; later changes through its handle do not reach the copy.
Tween Tween::Append(const Tween& step) const {
  if (const auto job = Running(); job && step.IsRunning()) job->AddStep(step.Running(), false);
  return *this;
}

Tween Tween::Join(const Tween& step) const {
  if (const auto job = Running(); job && step.IsRunning()) job->AddStep(step.Running(), true);
  return *this;
}

Tween Tween::AppendWait(float seconds) const {
  const auto job = Running();
  // The wait starts as a tween of its own, and Append then moves it into the sequence.
  return job ? Append(job->target->Tween().Wait(seconds)) : *this;
}

Tween Tween::AppendCall(std::function<void()> action) const {
  const auto job = Running();
  // A wait of no length finishes as soon as it is reached, and its completion is the call.
  return job ? Append(job->target->Tween().Wait(0).Then(std::move(action))) : *this;
}

void Tween::Complete() const {
  if (const auto job = Running()) job->Complete();
}

}  // namespace engine
