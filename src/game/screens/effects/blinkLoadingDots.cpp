/*
 * Adds up frame time and takes one step per interval: three dots make four steps, the last of
 * which clears the row.
 */
#include "game/screens/effects/blinkLoadingDots.h"

#include "engine/scene/Time.h"

namespace pelvaro {

using namespace engine;

void blinkLoadingDots::OnFrame() {
  _blinkTimer += Time::Delta();
  if (_blinkTimer < timeToBlink) return;
  // Time beyond the interval is dropped, so a long frame still gives one step.
  _blinkTimer = 0;
  ActiveBlink();
}

void blinkLoadingDots::ActiveBlink() {
  if (_currentIndex < blinkImages.size()) {
    blinkImages[_currentIndex++]->SetActive(true);
    return;
  }
  for (const auto& dot : blinkImages) dot->SetActive(false);
  _currentIndex = 0;
}

}  // namespace pelvaro
