#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Job.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
class Tweener;

/// A behaviour of an object. Override the hooks it needs; a frame visits only those that do.
class Component : public Tracked {
 public:
  Object& Owner() const { return *_owner; }

  /// Shows or hides the whole object that holds this component.
  void SetActive(bool active) const;
  /// Whether that object and all above it are active.
  bool IsActive() const;
  Tweener Tween() const;

  /// Switches this component alone. A disabled one gets no frames, but its routines and delayed calls go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _enabled; }
  /// Between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return _running; }

  /// Takes this component off its object at the end of the frame.
  void Remove();

  /// Runs `routine` at once up to its first wait. It stops when the object is hidden, and on a hidden one
  /// never starts.
  JobHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Calls `action` after scaled time, also while the object is hidden.
  JobHandle After(double seconds, std::function<void()> action);
  JobHandle Every(double firstAfter, double interval, std::function<void()> action);
  void CancelCalls();

 protected:
  /// Once, when the object is first active. Of all that come alive together, each is created before any is
  /// enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the component's first frame.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  /// Also before destruction, scene change and quit.
  virtual void OnDisable() {}
  /// Only after `OnCreate`.
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Stage;

  enum Hook : std::uint8_t { kStart = 1, kPhysicsStep = 2, kFrame = 4, kLateFrame = 8 };
  using Inherited = void (Component::*)();

  // An override is either out of reach here or has another class in its type.
  template <class T>
  static constexpr std::uint8_t HooksOf() {
    // clang-format off
    return (requires(Inherited hook) { hook = &T::OnStart; } ? 0 : kStart) |
           (requires(Inherited hook) { hook = &T::OnPhysicsStep; } ? 0 : kPhysicsStep) |
           (requires(Inherited hook) { hook = &T::OnFrame; } ? 0 : kFrame) |
           (requires(Inherited hook) { hook = &T::OnLateFrame; } ? 0 : kLateFrame);
    // clang-format on
  }

  void Create();
  void FollowObject();
  JobHandle Schedule(std::shared_ptr<Job> job, std::vector<JobHandle>& kind);

  Object* _owner = nullptr;
  std::uint64_t _buildOrder = 0;
  std::uint8_t _hooks = 0;
  std::uint8_t _listedFor = 0;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  std::vector<JobHandle> _routines;
  std::vector<JobHandle> _calls;
};

}  // namespace engine
