/*
 * Counts the bonus down while its object is active and ends it through PermanentEarningBonus when
 * time is up.
 */
#include "game/progression/bonuses/PermanentEarningTimer.h"

#include "game/core/DataManager.h"
#include "game/core/TimeTexts.h"
#include "game/progression/bonuses/PermanentEarningBonus.h"

namespace pelvaro {

void PermanentEarningTimer::StartTimer(int updatedTime) {
  _countdown.Start(static_cast<float>(updatedTime > 0 ? updatedTime : kUsualSeconds));
  SetActive(true);
}

std::string PermanentEarningTimer::GetRemainingTime() const {
  return TimeText(_countdown.Remaining(), TimeForm::ClockMinutes);
}

void PermanentEarningTimer::OnFrame() {
  // For a club member the test stops before Tick, so no time is counted.
  if (DataManager::IsVipClubPurchased.IsOn() || !_countdown.Tick()) return;
  // Deactivated first, so SecondsLeft is already 0 when the bonus stops.
  SetActive(false);
  PermanentEarningBonus::Instance()->StopEarningBooster();
}

}  // namespace pelvaro
