/*
 * Tracks which kinds have their free hire and runs the single countdown that gives both back.
 * Handlers work on the stored flags, so the wait goes on whichever kind the panel serves.
 */
#include "game/staff/panels/FreeContract.h"

#include "game/core/TimeTexts.h"
#include "game/staff/Data.h"
#include "game/staff/panels/StaffPanel.h"

namespace pelvaro {
namespace {

using namespace engine;

// The default of 1 makes each kind's first hire free at once.
StoredInt IsAvailable(bool isDigManager) { return {"IsFreeManagerAvailable" + KindSuffix(isDigManager), 1}; }

bool IsCounting() { return !IsAvailable(true).IsOn() || !IsAvailable(false).IsOn(); }

}  // namespace

bool FreeContract::IsReady() const { return IsAvailable(panel->isDigManager).IsOn(); }

void FreeContract::Spend() {
  IsAvailable(panel->isDigManager).Set(0);
  // Starts the full hour again: with one kind spent at minute 0 and the other at minute 40, both
  // return at minute 100.
  _wait.Start(freeManagerTimeInSeconds);
}

void FreeContract::OnFrame() {
  if (!IsCounting()) return;
  _wait.Tick();
  Refresh();
}

void FreeContract::OnSaveMoment() {
  // Saving with no wait running would bring back the keys that `Refresh` deleted.
  if (IsCounting()) _wait.Save();
}

void FreeContract::OnReturn() {
  _wait.Restore();
  Refresh();
}

void FreeContract::Refresh() {
  if (_wait.IsOver()) {
    for (const bool isDigManager : {true, false}) IsAvailable(isDigManager).Set(1);
    _wait.DeleteKeys();
  }
  readyObject->SetActive(IsReady());
  waitingObject->SetActive(!IsReady());
  timerText->SetText(TimeText(_wait.Remaining(), TimeForm::ClockHours));
}

}  // namespace pelvaro
