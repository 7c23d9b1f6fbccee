#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace pelvaro {

/// A popup that can be accepted only once both of its sliders are on. Accepting destroys it.
class ConsentPopup : public engine::Component {
 public:
  engine::Ref<engine::Slider> confirmationSlider;
  engine::Ref<engine::Slider> consentSlider;
  engine::Ref<engine::Button> validateButton;
  engine::Ref<engine::Button> privacyButton;
  engine::Event<> validated;

 protected:
  void OnCreate() override;
  virtual void Validate();

 private:
  void FollowSliders();
};

}  // namespace pelvaro
