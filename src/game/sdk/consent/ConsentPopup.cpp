/*
 * Ties the accept button to the two sliders and reports the acceptance through an event. A change
 * of either slider checks both again, so moving one back below 1 locks the button.
 */
#include "game/sdk/consent/ConsentPopup.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/sdk/WebPages.h"

namespace pelvaro {

void ConsentPopup::OnCreate() {
  for (const auto& slider : {confirmationSlider, consentSlider}) {
    slider->changed.Subscribe(*this, [this](float) { FollowSliders(); });
  }
  validateButton->OnClick(*this, &ConsentPopup::Validate);
  privacyButton->OnClick([] { OpenWebPage(WebPage::Privacy); });
  // Sets the button's first state, before any slider has moved.
  FollowSliders();
}

void ConsentPopup::Validate() {
  // Raised before the owner is destroyed, since the event is a member of this component.
  validated.Raise();
  Owner().Destroy();
}

void ConsentPopup::FollowSliders() {
  validateButton->SetInteractable(confirmationSlider->Value() >= 1 && consentSlider->Value() >= 1);
}

}  // namespace pelvaro
