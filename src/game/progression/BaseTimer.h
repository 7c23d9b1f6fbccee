#pragma once

#include <optional>
#include <string>

#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"

namespace engine {
class Label;
}

namespace pelvaro {

/// A persisted countdown with a label, for timers that end in something to claim. Its two flags are not
/// stored: after a restart they have their scene values again.
class BaseTimer : public SavingComponent {
 public:
  void StartTimer(float time);
  void InitializeTimer() { Countdown().Restore(); }
  void SaveBoosterTime() { Countdown().Save(); }

  float MaxTimeInSec() { return Countdown().Duration(); }
  void SetMaxTimeInSec(float seconds) { Countdown().SetDuration(seconds); }

  virtual std::string GetRemainingTime();

  /// Ends both of its keys.
  std::string timerName;
  /// The length of a run, until one is started or restored.
  float maxTimeInSec = 0;
  bool canClaim = false;
  /// It ticks only while this is set.
  bool isAutoStart = false;
  engine::Ref<engine::Label> timerText;

 protected:
  /// At creation, and whenever the VIP club is bought.
  virtual void CheckOnEnable() {}
  virtual void OnTimeFinished() {}

  PersistedCountdown& Countdown();

  void OnCreate() override { CheckOnEnable(); }
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnSaveMoment() override { SaveBoosterTime(); }
  void OnReturn() override { InitializeTimer(); }

 private:
  std::optional<PersistedCountdown> _countdown;
};

}  // namespace pelvaro
