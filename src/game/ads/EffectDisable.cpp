/*
 * Polls for a rewarded video and dresses the button to match, ending the poll once one is
 * available.
 */
#include "game/ads/EffectDisable.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Shine.h"
#include "game/ads/VeskoRewardedAdManager.h"

namespace pelvaro {

using namespace engine;

void EffectDisable::OnFrame() {
  if (!_polling) return;
  _polling = !VeskoRewardedAdManager::IsMaxRewardedAvailable();
  // This comes before the poll's end takes effect, so the last polled frame still brings the
  // colours and icons up to date.
  ButtonActivityOnAds();
  if (!_polling && button->IsInteractable()) {
    RewardedBtnAnimation();
  } else {
    // Runs on every polled frame without a video, so a pulse cannot outlast the wait.
    StopRVBtnAnimation();
  }
}

void EffectDisable::ButtonActivityOnAds() const {
  const bool usable = button->IsInteractable();
  for (Shine* shine : button->Owner().FindAllBelow<Shine>()) shine->SetEnabled(usable);
  for (Label* label : {text.Get(), text1.Get()}) {
    if (label) label->color = usable ? enableColor : disableColor;
  }
  if (adsLogo) adsLogo->SetActive(!usable);
  if (gemIconOnBtn) gemIconOnBtn->SetInteractable(usable);
}

void EffectDisable::RewardedBtnAnimation() const {
  constexpr float kPulseScale = 1.05f;
  constexpr float kPulseSeconds = 0.45f;
  button->Tween().Scale(kPulseScale, kPulseSeconds).Ease(Easing::Linear).Loops(Tween::kForever, Loop::Yoyo);
}

void EffectDisable::StopRVBtnAnimation() const {
  if (!button) return;
  button->Tween().KillAll();
  // A tween killed midway leaves the button somewhere between 1 and 1.05, so the scale is put back
  // by hand.
  button->Owner().SetLocalScale(1);
}

}  // namespace pelvaro
