/*
 * Gives each live job one turn per pass, then sweeps out those that are over. Stopping only marks
 * a job, so it can be done from inside the job itself, and a handle whose job is gone does
 * nothing.
 */
#include "engine/scene/Job.h"

#include "engine/scene/Log.h"
#include "engine/scene/Slot.h"

namespace engine {

bool JobHandle::IsRunning() const {
  const auto job = _job.lock();
  return job && !job->IsOver();
}

void JobHandle::Stop() const {
  if (const auto job = _job.lock()) job->End();
}

JobHandle Scheduler::Add(std::shared_ptr<Job> job) {
  return JobHandle(Slot<Scheduler>()._jobs.emplace_back(std::move(job)));
}

int Scheduler::JobCount() { return static_cast<int>(Slot<Scheduler>()._jobs.size()); }

void Scheduler::Advance(bool covered) {
  // Jobs that start during this pass have their first turn in the next.
  for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) {
    // Refers to the job and not to the vector's element, which moves if this job's turn adds
    // others.
    Job& job = *_jobs[i];
    if (job.IsOver() || (covered && !job.runsWhileCovered)) continue;
    Guarded([&] { job.Advance(); });
  }
  std::erase_if(_jobs, [](const auto& job) { return job->IsOver(); });
}

}  // namespace engine
