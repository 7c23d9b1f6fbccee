/*
 * Checks that a countdown kept in the store follows real time, whether the game runs, waits in the
 * background or is closed. A small component passes the engine's callbacks on to it, and each
 * relaunch is followed by a fresh Open, whose countdown knows only what the store holds.
 */
#include "game/progression/PersistedCountdown.h"

#include "game/core/SavingComponent.h"
#include "support/EngineTest.h"
#include "support/Environment.h"

namespace pelvaro {
namespace {

using namespace engine;

struct Timer : SavingComponent {
  void OnEnable() override { countdown.Restore(); }
  void OnFrame() override { countdown.Tick(); }
  void OnSaveMoment() override { countdown.Save(); }
  void OnReturn() override { countdown.Restore(); }

  PersistedCountdown countdown{"start", "length", 60};
};

class Countdown : public EngineTest {
 protected:
  static PersistedCountdown& Open() {
    return Build([](Object& object) { object.Add<Timer>(); }).Get<Timer>().countdown;
  }
};

TEST_F(Countdown, RunsOnThroughBackgroundQuitKillAndAChangeOfTimeZone) {
  const TimeZone home("JST-9");
  PersistedCountdown& first = Open();
  first.Start(3600);
  Wait(10);
  app->EnterBackground();
  app->PassTime(90);
  app->EnterForeground();
  EXPECT_NEAR(first.Remaining(), 3500, 0.01);

  Relaunch(500);
  // The clock now reads 17 hours earlier, yet 3600 - 10 - 90 - 500 still leaves 3000.
  const TimeZone abroad("PST8");
  EXPECT_NEAR(Open().Remaining(), 3000, 0.01);

  app->Blink();
  Wait(5);
  KillAndRelaunch(3095);
  const PersistedCountdown& last = Open();
  // 3000 - 5 - 3095 gives -100: the remainder runs on below zero, while the progress stops at 1.
  EXPECT_NEAR(last.Remaining(), -100, 0.01);
  EXPECT_EQ(last.Progress(), 1);
}

TEST_F(Countdown, StartedAnewItRunsItsFullLengthWhateverTheKeyHeld) {
  Open();
  Relaunch(1e6);
  PersistedCountdown& countdown = Open();
  ASSERT_TRUE(countdown.IsOver());
  countdown.Start(86400);
  // Restoring at once shows that Start has already replaced the old start in the store.
  countdown.Restore();
  EXPECT_NEAR(countdown.Remaining(), 86400, 0.01);
}

TEST_F(Countdown, AMissingStartMeansAFullRunAndAnUnreadableOneChangesNothing) {
  // The stored length takes precedence over the 60 given in the constructor.
  Store::Current().SetFloat("length", 300);
  PersistedCountdown& countdown = Open();
  EXPECT_EQ(countdown.Remaining(), 300);

  Wait(1);
  Store::Current().SetText("start", "31.01.2030");
  countdown.Restore();
  EXPECT_NEAR(countdown.Remaining(), 299, 0.01);
}

}  // namespace
}  // namespace pelvaro
