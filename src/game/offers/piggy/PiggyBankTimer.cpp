/*
 * Counts down the day of a full bank on a label and ends the offer when it runs out.
 */
#include "game/offers/piggy/PiggyBankTimer.h"

#include "game/offers/piggy/PiggyBankManager.h"

namespace pelvaro {

using namespace engine;

void PiggyBankTimer::StartTimer() {
  _countdown.Start(kSeconds);
  _isRunning = true;
}

void PiggyBankTimer::OnFrame() {
  if (!_isRunning) return;
  _isRunning = !_countdown.Tick();
  const ClockParts left = SplitSeconds(_countdown.Remaining());
  timerText->SetText(Localised(left.hours <= 0 ? "EndsInHour" : "EndsInHours", left.hours, left.minutes));
  PiggyBankManager& bank = *PiggyBankManager::Instance();
  // Reached only in the frame that ends the run. A bank sold meanwhile and only partly refilled
  // keeps its gems.
  if (!_isRunning && bank.IsPiggyBankFull()) bank.SetPiggyBankGems(0);
}

}  // namespace pelvaro
