#pragma once

#include <string>

#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"

namespace pelvaro {

/// The countdown of the double earnings. Its object is active while they run, and it stands still for a
/// member of the VIP club.
class PermanentEarningTimer : public SavingComponent {
 public:
  static constexpr int kUsualSeconds = 300;

  /// No time at all stands for the usual length.
  void StartTimer(int updatedTime);
  int SecondsLeft() const { return IsActive() ? _countdown.WholeSeconds() : 0; }
  /// "04:59s"
  std::string GetRemainingTime() const;

 private:
  void OnEnable() override { _countdown.Restore(); }
  void OnFrame() override;
  void OnSaveMoment() override { _countdown.Save(); }
  void OnReturn() override { _countdown.Restore(); }

  PersistedCountdown _countdown{"_boosterRewardTime", "_maxEarningBoosterTime", kUsualSeconds};
};

}  // namespace pelvaro
