#include "game/progression/boosters/SpeedBoosterTimer.h"

#include "engine/text/Format.h"
#include "game/progression/boosters/BoosterManager.h"

namespace pelvaro {

using namespace engine;

SpeedBoosterTimer::SpeedBoosterTimer(int factor)
    : SavingComponent(kOnDisable | kOnFocusLoss | kOnQuit),
      _boosterToAdd(factor),
      _countdown("TimedRewardsTime" + NameFor(factor), "MaxBoosterTimePref" + NameFor(factor), 0) {}

void SpeedBoosterTimer::End() {
  _canClaim = true;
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
  const ClockParts left = SplitSeconds(_countdown.Remaining());
  return FormatText("{0:00}h {1:00}m {2:00}s", left.hours, left.minutes, left.seconds);
}

std::string SpeedBoosterTimer::GetRemainingTimeInMint() const {
  const ClockParts left = SplitSeconds(_countdown.Remaining());
  return FormatText("{0:00}m {1:00}s", left.minutes, left.seconds);
}

}  // namespace pelvaro
