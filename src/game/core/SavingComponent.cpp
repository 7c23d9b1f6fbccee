/*
 * Saves on disable, focus loss, pause or quit where the moments mask asks for it, and reports a
 * return only if that same interruption saved.
 */
#include "game/core/SavingComponent.h"

#include <utility>

namespace pelvaro {

void SavingComponent::OnFocus(bool focused) {
  if (!focused) {
    _savedAtFocusLoss = SaveAt(kOnFocusLoss);
  } else if (std::exchange(_savedAtFocusLoss, false) && IsEnabled()) {
    OnReturn();
  }
}

void SavingComponent::OnPause(bool paused) {
  if (paused) {
    _savedAtPause = SaveAt(kOnPause);
  } else if (std::exchange(_savedAtPause, false)) {
    OnReturn();
  }
}

bool SavingComponent::SaveAt(SaveMoment moment) {
  // Moments of 5 (1 + 4) skip focus loss, since 5 & 2 is 0.
  if ((_moments & moment) == 0) return false;
  OnSaveMoment();
  return true;
}

}  // namespace pelvaro
