/*
 * Runs an app frame by frame to check when objects, scenes, routines, listeners and assets come
 * alive and go. Many tests hang a `Probe` on an object, move the clock with `Frames` or `Wait`,
 * and compare the hooks in `record` with the expected list. The record belongs to the fixture, so
 * it outlasts an app that a relaunch ends. An exception from a callback does not reach the test,
 * which states in `expectedExceptions` how many it provokes.
 */
#include "engine/scene/Assets.h"
#include "engine/scene/Singleton.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every hook it gets, as "name.hook".
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& record) : _record(record) {}

  // Ticks at once and then after each second, so one second of waiting gives two ticks.
  Routine Count() {
    for (;; co_await Seconds(1)) Note("tick");
  }
  Routine Outer() {
    co_await Inner();
    Note("outer");
    throw std::runtime_error("from a routine");
  }
  // Hides its own object before the first wait, which must end the routine: "resumed" may never be
  // heard.
  Routine HideSelf() {
    SetActive(false);
    co_await NextFrame();
    Note("resumed");
  }

  std::function<void()> everyFrame;

 private:
  Routine Inner() {
    co_await RealSeconds(1);
    Note("inner");
  }

  void Note(const std::string& hook) { _record.push_back(Owner().Name() + "." + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override {
    if (everyFrame) everyFrame();
  }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::vector<std::string>& _record;
};

class Lifetime : public EngineTest {
 protected:
  Probe& AddProbe(const std::string& name, Object& parent = Scenes::Root()) {
    return parent.AddChild(name).Add<Probe>(record);
  }
  // Runs a frame to get past create, enable and start, then clears the whole record, so that a
  // test hears only what it causes itself.
  Probe& StartedProbe(const std::string& name, Object& parent = Scenes::Root()) {
    Probe& probe = AddProbe(name, parent);
    Frames();
    record.clear();
    return probe;
  }
  std::vector<std::string> Heard() { return std::exchange(record, {}); }

  std::vector<std::string> record;
};

// Object "b" is added before "a" but gets its probe after it. Create, enable, start and disable
// follow the order of the probes, destroy that of the objects. The hidden probe stays silent to
// the end, since it never came alive.
TEST_F(Lifetime, ASceneComesAliveInTheOrderOfBuildingAndLeavesDisabledBeforeDestroyed) {
  Scenes::Register("one", [&](Object& root) {
    Object& late = root.AddChild("b");
    AddProbe("a", root);
    late.Add<Probe>(record);
    AddProbe("hidden", root).SetActive(false);
    EXPECT_THAT(record, IsEmpty());
  });
  Scenes::Register("two", [](Object&) {});
  app->Launch("one");
  Frames();
  EXPECT_THAT(Heard(), ElementsAre("a.create", "b.create", "a.enable", "b.enable", "a.start", "b.start"));

  const Ref<Probe> kept = StartedProbe("kept");
  Scenes::KeepAcrossScenes(kept->Owner());
  // Scenes are numbered from 0 as they are registered, so this is "two".
  Scenes::Load(1);
  Frames();
  EXPECT_THAT(Heard(), ElementsAre("a.disable", "b.disable", "b.destroy", "a.destroy"));
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scenes::CurrentName(), "two");
}

TEST_F(Lifetime, AHeldSceneWaitsForItsActivation) {
  Scenes::Register("next", [](Object&) {});
  const auto load = Scenes::LoadAsync("next");
  // Loading now halts at 0.9, and the scene is not entered until this is true again.
  load->allowActivation = false;
  Wait(1);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  load->allowActivation = true;
  Frames();
  EXPECT_EQ(Scenes::CurrentName(), "next");
  EXPECT_THROW(Scenes::Load("nowhere"), std::invalid_argument);
}

// The first probe has its frame before the second, which can therefore see that its destroyed
// neighbour is still active. The reference empties only when the frame is over.
TEST_F(Lifetime, AnObjectDestroyedInACallbackLastsToTheEndOfTheFrame) {
  const Ref<Probe> first = StartedProbe("first");
  const Ref<Probe> second = StartedProbe("second");
  bool reachedFirst = false;
  first->everyFrame = [&] { first->Owner().Destroy(); };
  second->everyFrame = [&] { reachedFirst = first->IsActive(); };
  Frames();
  EXPECT_TRUE(reachedFirst);
  EXPECT_FALSE(first);

  Frames();  // Now the second one uses an empty reference, and the frame survives it.
  expectedExceptions = 1;
}

// The repeated call comes once in the first second and reaches 3 while the probe is hidden,
// whereas `Count` falls silent and is not revived by showing the probe again. The end of the tween
// would make it 4, but destruction comes first.
TEST_F(Lifetime, HidingStopsRoutinesButNotDelayedCallsAndDestructionStopsAll) {
  Probe& probe = StartedProbe("p");
  int calls = 0;
  probe.StartRoutine(probe.Count());
  probe.Every(1, 1, [&] { ++calls; });
  Wait(1);
  EXPECT_THAT(Heard(), ElementsAre("p.tick", "p.tick"));

  probe.StartRoutine(probe.HideSelf());
  probe.SetActive(true);
  probe.SetActive(false);
  Wait(2);
  EXPECT_THAT(Heard(), ElementsAre("p.disable", "p.enable", "p.disable"));
  EXPECT_EQ(calls, 3);

  probe.Tween().Scale(2, 1).Then([&] { ++calls; });
  probe.Owner().Destroy();
  Wait(2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Scheduler::JobCount(), 0);
}

// A real second is 60 frames here: nothing happens in 59, then both routines finish within the
// 60th.
TEST_F(Lifetime, RoutinesNestAndRealTimeIgnoresTheScale) {
  Probe& probe = StartedProbe("p");
  Time::SetScale(0);
  const JobHandle routine = probe.StartRoutine(probe.Outer());
  Frames(59);
  EXPECT_THAT(record, IsEmpty());
  Frames();
  EXPECT_THAT(Heard(), ElementsAre("p.inner", "p.outer"));
  EXPECT_FALSE(routine.IsRunning());
  expectedExceptions = 1;
}

// The first raise adds 100 and 1, the second only 2, which makes 103. `removed` is taken out
// before its turn in the same raise, and the temporary `Tracked` has died before any. The thrower
// stays subscribed and throws both times.
TEST_F(Lifetime, ListenersMayLeaveThrowOrDieDuringAnEvent) {
  Event<int> event;
  Tracked leaver, removed, thrower, last;
  int sum = 0;
  event.Subscribe(leaver, [&](int) {
    event.Unsubscribe(leaver);
    event.Unsubscribe(removed);
    sum += 100;
  });
  event.Subscribe(removed, [&](int) { ADD_FAILURE(); });
  event.Subscribe(Tracked(), [&](int) { ADD_FAILURE(); });
  event.Subscribe(thrower, [](int) { throw std::runtime_error("from a listener"); });
  event.Subscribe(last, [&](int value) { sum += value; });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(sum, 103);
  expectedExceptions = 2;
}

TEST_F(Lifetime, ACoverPausesTheGameOnceWhileTheOverlayRuns) {
  int gameFrames = 0, overlayFrames = 0;
  Probe& game = StartedProbe("game");
  game.everyFrame = [&] { ++gameFrames; };
  std::vector<std::string> ignored;
  Scenes::Overlay().AddChild("card").Add<Probe>(ignored).everyFrame = [&] { ++overlayFrames; };
  const double before = Time::Scaled();

  app->Cover();
  Frames(10);
  // Going to the background under a cover brings no second pause, and coming back does not resume
  // the game. The overlay stands still meanwhile, so its count stays at 10.
  app->EnterBackground();
  Frames(10);
  app->EnterForeground();
  EXPECT_EQ(gameFrames, 0);
  EXPECT_EQ(overlayFrames, 10);
  EXPECT_EQ(Time::Scaled(), before);
  app->Uncover();
  Frames();
  EXPECT_THAT(Heard(), ElementsAre("game.blur", "game.pause", "game.resume", "game.focus"));
}

// The first to claim stays the instance; a later one is destroyed, as the empty `copy` below
// shows.
class Only : public Component, public Singleton<Only> {
  void OnCreate() override { ClaimInstance(); }
};

TEST_F(Lifetime, NothingSurvivesAQuitOrAKill) {
  const Ref<Only> first = Scenes::Root().AddChild("first").Add<Only>();
  const Ref<Only> copy = Scenes::Root().AddChild("copy").Add<Only>();
  StartedProbe("p");
  EXPECT_EQ(Only::Instance(), first);
  EXPECT_FALSE(copy);

  Time::SetScale(0);
  Relaunch();
  EXPECT_THAT(Heard(), ElementsAre("p.blur", "p.pause", "p.quit", "p.disable", "p.destroy"));
  EXPECT_FALSE(Only::Instance());
  EXPECT_EQ(Time::Scale(), 1);

  StartedProbe("q");
  // Unlike a quit, a kill calls no hook.
  KillAndRelaunch();
  EXPECT_THAT(record, IsEmpty());
}

class Mover : public Component {
 public:
  void OnPhysicsStep() override { Owner().SetPosition(Owner().Position() + kRight * Time::Delta()); }
};

// The rider only follows its parent, at one unit a second. If raw positions were drawn, a frame
// with no physics step or with two would move it by something other than 1/60.
TEST_F(Lifetime, MotionOfThePhysicsStepIsDrawnEvenly) {
  Object& rider = Build([](Object& root) { root.Add<Mover>(); }).AddChild("rider");
  Frames(2);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = rider.DrawMatrix()[3].x;
    Frames();
    EXPECT_NEAR(rider.DrawMatrix()[3].x - before, 1.0f / 60, 1e-4);
  }
}

TEST_F(Lifetime, AnAssetStaysUntilItsLastHandleIsReleased) {
  Assets::Register("seven", [] { return 7; });
  // Each load of a key counts separately. An unknown key does not throw: its handle is done,
  // without success.
  AssetHandle first = Assets::Load("seven"), second = Assets::Load("seven"), missing = Assets::Load("eight");
  EXPECT_FALSE(first.IsDone());
  Frames();
  EXPECT_EQ(*first.Result<int>(), 7);
  EXPECT_TRUE(missing.IsDone() && !missing.Succeeded());
  first.Release();
  EXPECT_TRUE(Assets::IsInMemory("seven"));
  second.Release();
  EXPECT_FALSE(Assets::IsInMemory("seven"));
}

TEST(Space, AnglesTurnAboutZThenXThenY) {
  EXPECT_LT(glm::distance(FromAngles({0, 90, 0}) * kForward, kRight), 1e-5);
  EXPECT_LT(glm::distance(FromAngles({90, 0, 0}) * kForward, -kUp), 1e-5);
  // About Z first, right becomes up, which the turn about Y leaves alone. With Y first it would
  // end at `-kForward`.
  EXPECT_LT(glm::distance(FromAngles({0, 90, 90}) * kRight, kUp), 1e-5);
  EXPECT_LT(glm::distance(ToAngles(FromAngles({50, -30, 10})), Vec3(50, -30, 10)), 1e-3);
  EXPECT_LT(glm::distance(Facing({0, -2, 0}) * kForward, -kUp), 1e-5);
}

}  // namespace
}  // namespace engine
