/*
 * Runs a bare app at 60 frames per second on a virtual clock that starts at noon on 1 January
 * 2030, and restarts it on the same data folder.
 */
#include "support/EngineTest.h"

#include <cmath>

using namespace engine;
using namespace std::chrono;

namespace {

constexpr int kFrameRate = 60;

}  // namespace

EngineTest::EngineTest() { StartApp(sys_days{2030y / January / 1} + 12h); }

void EngineTest::TearDown() {
  if (app) {
    EXPECT_EQ(Log::ExceptionCount(), expectedExceptions);
  }
}

void EngineTest::StartApp(Moment now) {
  app = std::make_unique<App>(AppSetup{.paths = {.data = dataFolder.Path()}, .virtualClock = now});
  Log::PrintFrom(Log::Level::Warning);
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) app->Frame(1.0 / kFrameRate);
}

void EngineTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * kFrameRate))); }

bool EngineTest::WaitUntil(const std::function<bool()>& condition, double limit) {
  // Checks before each frame and once more at the end, so a condition that holds is evaluated
  // twice, along with its side effects.
  for (int frame = 0; frame < limit * kFrameRate && !condition(); ++frame) Frames();
  return condition();
}

void EngineTest::Relaunch(double secondsClosed) {
  app->Quit();
  KillAndRelaunch(secondsClosed);
}

void EngineTest::KillAndRelaunch(double secondsClosed) {
  EXPECT_EQ(Log::ExceptionCount(), std::exchange(expectedExceptions, 0));
  app->PassTime(secondsClosed);
  // Read before the old app goes, so that the new one carries on from the same moment.
  const Moment now = Time::Wall();
  app.reset();
  StartApp(now);
}
