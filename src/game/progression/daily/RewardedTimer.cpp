/*
 * Times the wait between two claims and shares its state through the stored TimerExpire.
 * showBooster starts it, OnFrame ends it, and OnStart picks up one that was still running. While
 * _canClaim is true nothing is ticked, saved or restored.
 */
#include "game/progression/daily/RewardedTimer.h"

#include "game/core/TimeTexts.h"
#include "game/progression/daily/DailyRewardManager.h"

namespace pelvaro {

using namespace engine;

void RewardedTimer::OnStart() {
  currentTime->SetText(Caption([this] { return TimeText(_countdown.Remaining(), TimeForm::ClockHours); }));
  _canClaim = !TimerExpire.IsOn();
  if (_canClaim) return;
  TimeInitialize1();
  _countdown.Restore();
}

void RewardedTimer::showBooster() {
  _countdown.Start(kWaitSeconds);
  _canClaim = false;
  TimerExpire.Set(1);
}

void RewardedTimer::ResetBooster() {
  _countdown.DeleteKeys();
  _canClaim = false;
}

void RewardedTimer::OnFrame() {
  if (_canClaim || !_countdown.Tick()) return;
  _canClaim = true;
  // Cleared before the call below, because AfterTimeComplete redraws the days from this flag.
  TimerExpire.Set(0);
  _countdown.DeleteKeys();
  dailyRewardManager->AfterTimeComplete();
}

void RewardedTimer::OnSaveMoment() {
  if (!_canClaim) _countdown.Save();
}

void RewardedTimer::OnReturn() {
  if (!_canClaim) _countdown.Restore();
}

}  // namespace pelvaro
