/*
 * Shows a feature's progress and opens or closes its buttons.
 */
#include "game/world/live/LiveFeature.h"

#include "engine/text/Format.h"

namespace pelvaro {

using namespace engine;

void LiveFeature::ShowProgress() const {
  // A requirement of zero leaves the bar empty instead of dividing by zero.
  sliderImage->SetFill(
      numberOfAdsToWatch > 0 ? static_cast<float>(turnIndex) / static_cast<float>(numberOfAdsToWatch) : 0);
  // Capped for the label: 5 counted with 3 needed reads 3/3.
  adsWatchedText->SetText(FormatText("{0}/{1}", std::min(turnIndex, numberOfAdsToWatch), numberOfAdsToWatch));
}

void LiveFeature::SetAvailable(bool available) const {
  for (const auto& button : buttons) button->SetInteractable(available);
  for (const auto& effect : effects) effect->SetEnabled(available);
  requirement->SetActive(!available);
}

}  // namespace pelvaro
