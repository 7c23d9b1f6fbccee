#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Work that goes on over frames: a routine, a delayed call or a tween. It ends with its owner.
class Job {
 public:
  virtual ~Job() = default;

  bool IsOver() const { return _over || owner.expired(); }
  void End() { _over = true; }

  /// Called once a frame, between `OnFrame` and `OnLateFrame`.
  virtual void Advance() = 0;

  std::weak_ptr<const void> owner;
  bool runsWhileCovered = false;

 private:
  bool _over = false;
};

/// Lets its holder stop a job. Dropping it leaves the job running.
class JobHandle {
 public:
  JobHandle() = default;
  explicit JobHandle(const std::shared_ptr<Job>& job) : _job(job) {}

  bool IsRunning() const;
  void Stop() const;

 protected:
  std::weak_ptr<Job> _job;
};

/// Runs the app's jobs in the order of their start.
class Scheduler {
 public:
  static JobHandle Add(std::shared_ptr<Job> job);
  static int JobCount();

  void Advance(bool covered);

 private:
  std::vector<std::shared_ptr<Job>> _jobs;
};

}  // namespace engine
