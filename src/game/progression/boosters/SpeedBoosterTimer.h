#pragma once

#include <string>

#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"

namespace pelvaro {

/// The countdown of all running boosters of one factor. At its end it tells the `BoosterManager` and goes.
class SpeedBoosterTimer : public SavingComponent {
 public:
  explicit SpeedBoosterTimer(int factor);
  static std::string NameFor(int factor) { return "BoosterTimer-" + std::to_string(factor); }

  void StartBooster(float seconds) { _countdown.Start(seconds); }
  /// With nothing stored, no time is left.
  void RestoreBooster() { _countdown.Restore(); }
  /// Deletes its keys and its object, and writes nothing more.
  void End();
  /// Back to its full length, and standing still.
  void ClaimReward();

  int Factor() const { return _boosterToAdd; }
  int RemainingSeconds() const { return _countdown.WholeSeconds(); }
  std::string GetRemainingTime() const;
  std::string GetRemainingTimeInMint() const;

 private:
  void OnFrame() override;
  void OnSaveMoment() override;
  void OnReturn() override;

  int _boosterToAdd;
  PersistedCountdown _countdown;
  bool _canClaim = false;
  bool _canSaveData = true;
};

}  // namespace pelvaro
