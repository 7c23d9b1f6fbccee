/*
 * Shows a bonus button whose ring empties over the tunable time, then hides it and gives the turn
 * back to InGameBooster.
 */
#include "game/progression/bonuses/ButtonScript.h"

#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/progression/bonuses/InGameBooster.h"

namespace pelvaro {

using namespace engine;

void ButtonScript::ShowButton() {
  constexpr double kTimerSoundDelay = 0.1;
  ShowUntilTapped();
  SoundManager::Instance()->PlayBonusAppearSound();
  After(kTimerSoundDelay, [this] { playTimerSound(); });

  const auto seconds = static_cast<float>(Preferences::Instance().bonus_timed_loop);
  // InGameBooster offers nothing more from its loop until this callback has run ResetDelay.
  _ring = fillAmountImage->Tween().Fill(0, seconds).Ease(Easing::Linear).Then([this] {
    SetActive(false);
    SoundManager::Instance()->StopBonusTimerSound();
    InGameBooster::ResetDelay();
  });
}

void ButtonScript::ShowUntilTapped() {
  SetActive(true);
  fillAmountImage->SetFill(1);
}

void ButtonScript::playTimerSound() const {
  // A button hidden during the 0.1 second delay must not start the sound after all.
  if (IsShown()) SoundManager::Instance()->PlayBonusTimerSound();
}

}  // namespace pelvaro
