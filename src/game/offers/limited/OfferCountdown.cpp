/*
 * Joins a persisted countdown to a running flag, so that frames, saves and returns touch it only
 * while a run is on.
 */
#include "game/offers/limited/OfferCountdown.h"

namespace pelvaro {

void OfferCountdown::Begin() {
  _countdown.Start(_duration);
  _counting = true;
}

bool OfferCountdown::Resume() {
  if (_countdown.HasSavedRun()) {
    TimeInitialize();
    _countdown.Restore();
    _counting = true;
  } else {
    Begin();
  }
  if (!_countdown.IsOver()) return true;
  End();
  return false;
}

void OfferCountdown::Stop() {
  _counting = false;
  _countdown.DeleteKeys();
}

void OfferCountdown::End() {
  // Stopping comes before the event, so a handler can call Begin on this same countdown without
  // its new run being wiped.
  Stop();
  ended.Raise();
}

void OfferCountdown::OnFrame() {
  if (_counting && _countdown.Tick()) End();
}

void OfferCountdown::OnSaveMoment() {
  if (_counting) _countdown.Save();
}

void OfferCountdown::OnReturn() {
  if (_counting) _countdown.Restore();
}

}  // namespace pelvaro
