#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Paths.h"
#include "engine/scene/Slot.h"
#include "engine/scene/Time.h"

namespace engine {

struct AppSetup {
  Paths paths;
  std::uint64_t seed = 1;
  /// When set, the wall clock starts here and moves only with the app's frames and `PassTime`.
  std::optional<Moment> virtualClock;
};

/// One run of the game, from launch to quit, and the owner of all its state. Only one exists at a time.
/// Destroying it without `Quit` is a kill: no hook runs and nothing is flushed.
class App {
 public:
  explicit App(const AppSetup& setup = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  static App& Current();
  static bool IsRunning();

  /// Raises `beforeFirstScene` and brings that scene alive.
  void Launch(std::string_view firstScene);
  /// Plays one frame that took `seconds`. In the background only the time passes.
  void Frame(double seconds);
  /// Lets real time pass that belongs to no frame.
  void PassTime(double seconds);

  void EnterBackground();
  void EnterForeground();
  bool IsInBackground() const { return _inBackground; }
  /// Reports focus lost and regained at once, so that the game saves and plays on.
  void Blink();

  /// Something of the device's fills the screen: the game is paused and without focus, and only the overlay
  /// runs. Both take effect when the current frame has ended.
  void Cover() { ++_covers; }
  void Uncover() { --_covers; }
  bool IsCovered() const;

  /// Asks whoever runs the frames to call `Quit`.
  void RequestQuit() { _wantsQuit = true; }
  bool WantsQuit() const { return _wantsQuit; }
  /// Goes to the background, delivers the quit and destroys all objects.
  void Quit();

  Event<> beforeFirstScene;
  /// Raised with true on leaving for the background and with false on return, but not for a cover.
  Event<bool> backgroundChanged;
  Event<> lowMemory;

 private:
  friend void* slots::Find(std::size_t index);
  friend void slots::Keep(std::size_t index, std::shared_ptr<void> value, System* system);
  friend void JoinFrame(const std::shared_ptr<System>& system);

  void AdvanceClocks(double seconds);
  void RunPhysicsSteps();
  void FollowPauseState();
  void CallSystems(void (System::*hook)());

  std::vector<std::shared_ptr<void>> _slots;
  std::vector<std::size_t> _slotOrder;
  std::vector<std::weak_ptr<System>> _systems;
  std::vector<std::weak_ptr<System>> _joining;
  int _covers = 0;
  bool _inBackground = false;
  bool _paused = false;
  bool _wantsQuit = false;
};

}  // namespace engine
