/*
 * Owns the state of the one running app and plays its frames in a fixed order of clocks, systems,
 * physics, objects and jobs. State lives in slots found by index and is destroyed in reverse order
 * of creation, after jobs and the stage. Systems are held weakly and called in rising `Order()`.
 * Whether the game is paused follows from the background flag and the count of covers, and hooks
 * hear of it only when the result changes.
 */
#include "engine/scene/App.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/scene/Job.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Caps how far one frame moves scaled time, so that a long stall does not bring a long run of
// physics steps.
constexpr double kLongestFrame = 1.0 / 3;

App* running = nullptr;

}  // namespace

// Indices belong to the process and outlive an app, so a later app may have gaps of null slots
// below the ones it uses.
std::size_t slots::NewIndex() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void* slots::Find(std::size_t index) {
  const auto& all = App::Current()._slots;
  return index < all.size() ? all[index].get() : nullptr;
}

void slots::Keep(std::size_t index, std::shared_ptr<void> value, System* system) {
  App& app = App::Current();
  // Shares ownership with `value`, so the weak reference held for the frame expires when the slot
  // is dropped. Must come before `value` is moved away.
  if (system) JoinFrame(std::shared_ptr<System>(value, system));
  if (index >= app._slots.size()) app._slots.resize(index + 1);
  app._slots[index] = std::move(value);
  app._slotOrder.push_back(index);
}

void JoinFrame(const std::shared_ptr<System>& system) { App::Current()._joining.push_back(system); }

App::App(const AppSetup& setup) {
  if (running) throw std::logic_error("An app is running already");
  // Set before the first slot is touched, since slots are reached through `Current`.
  running = this;
  Slot<Paths>() = setup.paths;
  Random() = Dice(setup.seed);
  auto& time = Slot<Time::State>();
  time.followsSystemClock = !setup.virtualClock;
  time.wall = setup.virtualClock.value_or(Moment{});
}

App::~App() {
  // Jobs and objects go first, since their destructors may still use the facilities.
  Slot<Scheduler>() = {};
  // Empties the slot before the value's destructor runs, so that destructor finds null there and
  // not a half-destroyed object. Dropping a slot twice does nothing.
  const auto drop = [this](std::size_t index) {
    if (index < _slots.size()) std::exchange(_slots[index], nullptr);
  };
  drop(slots::IndexOf<Stage>());
  // Reads the list anew each time, so slots made by destructors on the way are dropped too.
  while (!_slotOrder.empty()) {
    const std::size_t index = _slotOrder.back();
    _slotOrder.pop_back();
    drop(index);
  }
  running = nullptr;
}

App& App::Current() {
  if (!running) throw std::logic_error("No app is running");
  return *running;
}

bool App::IsRunning() { return running != nullptr; }

void App::Launch(std::string_view firstScene) {
  Scenes::Load(firstScene);
  beforeFirstScene.Raise();
  Scenes::ChangeIfDue();
}

// The pause state is settled at both ends, so `stage.covered` holds still in between even if an
// object calls `Cover`. A due scene change waits while covered.
void App::Frame(double seconds) {
  PassTime(seconds);
  FollowPauseState();
  if (_inBackground) return;

  auto& stage = Slot<Stage>();
  AdvanceClocks(seconds);
  CallSystems(&System::BeginFrame);
  stage.RunStarts();
  CallSystems(&System::HandleInput);
  if (!stage.covered) RunPhysicsSteps();
  stage.RunFrame();
  Slot<Scheduler>().Advance(stage.covered);
  stage.RunLateFrame();
  stage.DestroyDoomed();
  if (!stage.covered) Scenes::ChangeIfDue();
  CallSystems(&System::EndFrame);
  FollowPauseState();
}

void App::PassTime(double seconds) {
  auto& time = Slot<Time::State>();
  time.real += seconds;
  time.wall += std::chrono::round<Moment::duration>(std::chrono::duration<double>(seconds));
}

// A frame of 0.5 s at scale 2 gives a `delta` of 1/3 * 2 = 0.67 and an `unscaledDelta` of 0.5.
// While covered, the deltas still tell the overlay how much time passed, but the game's clocks
// stand still.
void App::AdvanceClocks(double seconds) {
  auto& time = Slot<Time::State>();
  const double scaled = std::min(seconds, kLongestFrame) * (IsCovered() ? 1 : time.scale);
  ++time.frame;
  time.unscaledDelta = static_cast<float>(seconds);
  time.delta = static_cast<float>(scaled);
  if (IsCovered()) return;
  time.unscaled += seconds;
  time.scaled += scaled;
  time.sinceStep += scaled;
}

void App::RunPhysicsSteps() {
  auto& time = Slot<Time::State>();
  // The rest is carried over: with time for two and a half steps, two run and half a step waits
  // for the next frame.
  while (time.sinceStep >= Time::kPhysicsStep) {
    time.sinceStep -= Time::kPhysicsStep;
    ++time.step;
    time.inStep = true;
    Slot<Stage>().RunPhysicsStep();
    CallSystems(&System::PhysicsStep);
    time.inStep = false;
  }
}

void App::EnterBackground() {
  if (std::exchange(_inBackground, true)) return;
  backgroundChanged.Raise(true);
  // If a cover has paused the game already, `FollowPauseState` will see no change, so systems must
  // be told here.
  if (_paused) CallSystems(&System::Suspended);
  FollowPauseState();
}

void App::EnterForeground() {
  if (!std::exchange(_inBackground, false)) return;
  FollowPauseState();
  backgroundChanged.Raise(false);
}

void App::Blink() {
  if (_paused) return;
  Slot<Stage>().SendFocus(false);
  CallSystems(&System::Suspended);
  CallSystems(&System::Resumed);
  Slot<Stage>().SendFocus(true);
}

bool App::IsCovered() const { return Slot<Stage>().covered; }

// Resuming mirrors pausing: focus goes first and comes back last, and systems are suspended after
// the objects have heard but resumed before them.
void App::FollowPauseState() {
  auto& stage = Slot<Stage>();
  stage.covered = _covers > 0;
  const bool paused = _inBackground || stage.covered;
  if (paused == std::exchange(_paused, paused)) return;
  if (paused) {
    stage.SendFocus(false);
    stage.SendPause(true);
    CallSystems(&System::Suspended);
  } else {
    CallSystems(&System::Resumed);
    stage.SendPause(false);
    stage.SendFocus(true);
  }
}

void App::Quit() {
  EnterBackground();
  Slot<Stage>().SendQuit();
  // Suspends once more, so that systems also see what the objects did in their quit hooks.
  CallSystems(&System::Suspended);
  CallSystems(&System::Ending);
}

void App::CallSystems(void (System::*hook)()) {
  if (!_joining.empty()) {
    for (auto& system : std::exchange(_joining, {})) _systems.push_back(std::move(system));
    // Must precede the sort, which dereferences every system. Being stable, the sort keeps systems
    // of equal order as they joined.
    std::erase_if(_systems, [](const auto& system) { return system.expired(); });
    std::ranges::stable_sort(_systems, {}, [](const auto& system) { return system.lock()->Order(); });
  }
  // Goes by index because a hook may cause a nested call that adds to the vector. The lock keeps a
  // system alive through its own hook.
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    if (const auto system = _systems[i].lock()) Guarded([&] { ((*system).*hook)(); });
  }
}

}  // namespace engine
