/*
 * Counts down the time of one booster factor and keeps it under stored keys. OnFrame ticks until
 * the time is up, then End clears the keys and the BoosterManager is told which factor has run
 * out. Saving and restoring both depend on _canSaveData, which End turns off for good.
 */
#include "game/progression/boosters/SpeedBoosterTimer.h"

#include "game/core/TimeTexts.h"
#include "game/progression/boosters/BoosterManager.h"

namespace pelvaro {

using namespace engine;

// Factor 5 stores under TimedRewardsTimeBoosterTimer-5, so timers of different factors do not
// overwrite each other.
SpeedBoosterTimer::SpeedBoosterTimer(int factor)
    : SavingComponent(kOnDisable | kOnFocusLoss | kOnQuit),
      _boosterToAdd(factor),
      _countdown("TimedRewardsTime" + NameFor(factor), "MaxBoosterTimePref" + NameFor(factor), 0) {}

void SpeedBoosterTimer::End() {
  _canClaim = true;
  // Off before the object goes: this class also saves on disable, which could write back the keys
  // deleted below.
  _canSaveData = false;
  _countdown.DeleteKeys();
  Owner().Destroy();
}

void SpeedBoosterTimer::ClaimReward() {
  _countdown.Start();
  _canClaim = true;
}

void SpeedBoosterTimer::OnFrame() {
  if (_canClaim || !_countdown.Tick()) return;
  End();
  BoosterManager::Instance()->DeActiveBooster(_boosterToAdd);
}

void SpeedBoosterTimer::OnSaveMoment() {
  if (_canSaveData) _countdown.Save();
}

void SpeedBoosterTimer::OnReturn() {
  if (_canSaveData) _countdown.Restore();
}

std::string SpeedBoosterTimer::GetRemainingTime() const {
  return TimeText(_countdown.Remaining(), TimeForm::LetterHours);
}

std::string SpeedBoosterTimer::GetRemainingTimeInMint() const {
  return TimeText(_countdown.Remaining(), TimeForm::LetterMinutes);
}

}  // namespace pelvaro
