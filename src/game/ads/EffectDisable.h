#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace pelvaro {

/// The look of a video button. It follows whether the button can be used until a video is available, then
/// starts to pulse and stays as it is until it is shown anew. Only `button` has to be set.
class EffectDisable : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Button> gemIconOnBtn;
  engine::Ref<engine::Label> text;
  engine::Ref<engine::Label> text1;
  engine::Ref<engine::Object> adsLogo;
  engine::Color disableColor;
  engine::Color enableColor;

 private:
  void OnEnable() override { _polling = true; }
  void OnFrame() override;
  void OnDisable() override { StopRVBtnAnimation(); }

  void ButtonActivityOnAds() const;
  void RewardedBtnAnimation() const;
  void StopRVBtnAnimation() const;

  bool _polling = false;
};

}  // namespace pelvaro
