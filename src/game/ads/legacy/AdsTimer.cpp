/*
 * Counts down while its object is active: ShowTimer activates it, StartTimer updates the text, and
 * ResetTimer hides it early and announces the reset.
 */
#include "game/ads/legacy/AdsTimer.h"

#include "engine/scene/Time.h"
#include "game/ads/VeskoAdsManager.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr int kSeconds = 5;

}  // namespace

void AdsTimer::ShowTimer() {
  _waitTime = 0;
  SetActive(true);
}

Routine AdsTimer::StartTimer() {
  // At 4.2 seconds waited, the cast gives 4 and the label shows 1; 0 shows only if the wait lands
  // on exactly 5.
  while (_waitTime <= kSeconds) {
    timerText->SetText(Localised("TeaTime", kSeconds - static_cast<int>(_waitTime)));
    co_await NextFrame();
    const auto& gui = GamePlayGui::Instance();
    if (!gui || gui->isStackEmpty) _waitTime += Time::Delta();
  }
  SetActive(false);
}

void AdsTimer::ResetTimer() {
  SetActive(false);
  _waitTime = 0;
  if (const auto& policy = VeskoAdsManager::Instance()) policy->ResetTimer();
  wasReset.Raise();
}

}  // namespace pelvaro
