/*
 * Runs a countdown on up to two objects, a slider and a label. It has no clock: after Start, its
 * owner passes the elapsed seconds to CountDown. Reaching zero does not stop it; Cancel does.
 */
#include "game/ads/AdBreakWarning.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"

namespace pelvaro {

using namespace engine;

namespace {

template <class T>
void FindIfMissing(Ref<T>& reference, Object& root) {
  if (reference) return;
  const auto all = root.FindAllBelow<T>();
  if (!all.empty()) reference = all.front();
}

}  // namespace

Object* AdBreakWarning::Resolve() {
  // The second object is searched only when the first is not set.
  Object* root = timerObject ? timerObject.Get() : timerObject2.Get();
  if (!root) return nullptr;
  FindIfMissing(secondsText, *root);
  FindIfMissing(timerSlider, *root);
  return root;
}

bool AdBreakWarning::Start() {
  if (!timerObject && !timerObject2) return false;
  _running = true;
  _remainingTimer = Length();
  Draw();
  Show();
  return true;
}

bool AdBreakWarning::CountDown(float seconds) {
  _remainingTimer = std::max(0.0f, _remainingTimer - seconds);
  Show();
  Draw();
  return _remainingTimer <= 0;
}

void AdBreakWarning::Cancel() {
  _running = false;
  _remainingTimer = 0;
  Hide();
}

float AdBreakWarning::Length() const {
  constexpr float kShortest = 0.1f;
  // The minimum keeps the slider's range from being empty when the set value is zero or negative.
  return std::max(showTimerValue, kShortest);
}

void AdBreakWarning::SetShown(bool shown) const {
  if (timerObject) timerObject->SetActive(shown);
  if (timerObject2) timerObject2->SetActive(shown);
}

void AdBreakWarning::Draw() const {
  if (timerSlider) {
    timerSlider->SetRange(0, Length());
    timerSlider->SetValue(_remainingTimer);
  }
  // Rounding up shows 5 for 4.2 seconds left, and 0 only when the time is up.
  if (secondsText) secondsText->SetText(Localised("AdsBreak", static_cast<int>(std::ceil(_remainingTimer))));
}

}  // namespace pelvaro
