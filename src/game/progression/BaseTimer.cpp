/*
 * Drives a saved countdown from the component's events: enabling restores it, and each frame ticks
 * it until it runs out. `canClaim` then stops the ticking, so OnTimeFinished is called once per
 * run, until StartTimer clears the flag.
 */
#include "game/progression/BaseTimer.h"

#include "engine/text/Localisation.h"
#include "engine/ui/Caption.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/DataManager.h"

namespace pelvaro {

void BaseTimer::StartTimer(float time) {
  Countdown().Start(time);
  canClaim = false;
  isAutoStart = true;
}

std::string BaseTimer::GetRemainingTime() {
  const engine::ClockParts left = engine::SplitSeconds(Countdown().Remaining());
  return engine::Tr("FreeAfter", left.hours, left.minutes, left.seconds);
}

// Made at first use, since a timer on a panel that has never opened can be started before it is created.
PersistedCountdown& BaseTimer::Countdown() {
  // The keys and the length are copied from the fields here, so `timerName` has to be set before
  // the first use.
  if (!_countdown)
    _countdown.emplace("boosterRewardTime" + timerName, "maxEarningBoosterTime" + timerName, maxTimeInSec);
  return *_countdown;
}

void BaseTimer::OnEnable() {
  InitializeTimer();
  DataManager::OnVipClubPurchased().Subscribe(*this, &BaseTimer::CheckOnEnable);
}

void BaseTimer::OnFrame() {
  if (!isAutoStart || canClaim) return;
  canClaim = Countdown().Tick();
  if (timerText) timerText->SetText(engine::Caption([this] { return GetRemainingTime(); }));
  // Comes after the label is written, so an override that blanks the label has the last word.
  if (canClaim) OnTimeFinished();
}

void BaseTimer::OnDisable() {
  SavingComponent::OnDisable();
  DataManager::OnVipClubPurchased().Unsubscribe(*this);
}

}  // namespace pelvaro
