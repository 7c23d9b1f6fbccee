/*
 * Turns affordable and maxed into the state of both buttons, and may be called again and again
 * without disturbing a running wait.
 */
#include "game/screens/UpgradeControls.h"

#include <utility>

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kVideoOfferSeconds = 3;
constexpr float kPopScale = 1.1f;

}  // namespace

void UpgradeControls::Refresh(Component& screen, bool affordable, bool maxed) {
  button->SetInteractable(affordable && !maxed);
  if (affordable || maxed) {
    _wait.Stop();
    _isSavingUp = false;
    rvButton->SetActive(false);
  } else if (!std::exchange(_isSavingUp, true)) {
    // The exchange returns the old flag, so further refreshes while saving up do not restart the 3
    // seconds.
    _wait = screen.StartRoutine(OfferVideoSoon());
  }
}

Routine UpgradeControls::OfferVideoSoon() const {
  co_await Seconds(kVideoOfferSeconds);
  rvButton->SetActive(true);
}

void UpgradeControls::Pop() const {
  const Tweener tween = button->Tween();
  tween.KillAll();
  // A pop killed halfway leaves the button larger than 1, and the next would start from there.
  button->Owner().SetLocalScale(1);
  tween.Sequence().Append(tween.Scale(kPopScale, 0.2f)).Append(tween.Scale(1, 0.15f));
}

}  // namespace pelvaro
