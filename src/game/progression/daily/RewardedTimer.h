#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"

namespace pelvaro {

class DailyRewardManager;

/// The 24 hours between two daily rewards.
class RewardedTimer : public SavingComponent {
 public:
  /// 1 while the wait runs.
  static constexpr engine::StoredInt TimerExpire{"TimerExpire", 0};

  RewardedTimer() : SavingComponent(kOnDisable | kOnFocusLoss | kOnQuit) {}

  /// Begins the wait.
  void showBooster();
  /// The wait goes on by the clock, but is not seen to end before the game scene is next loaded.
  void StopTicking() { _canClaim = true; }
  void ResetBooster();
  void TimeInitialize1() { _countdown.SetDuration(kWaitSeconds); }

  engine::Ref<DailyRewardManager> dailyRewardManager;
  engine::Ref<engine::Label> currentTime;

 private:
  static constexpr float kWaitSeconds = 86400;

  void OnStart() override;
  void OnFrame() override;
  void OnSaveMoment() override;
  void OnReturn() override;

  PersistedCountdown _countdown{"_dailyRewardBoostTime", "_dailyTime", kWaitSeconds};
  bool _canClaim = true;
};

}  // namespace pelvaro
