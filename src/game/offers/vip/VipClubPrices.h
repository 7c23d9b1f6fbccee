#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace pelvaro {

/// The price labels of a button that takes the VIP club, at the discount for as long as that lasts.
struct VipClubPrices {
  static void Take();
  /// `patternKey` names the text that each price is put into; without one the price stands alone.
  void Show(engine::Button& button, const char* patternKey = nullptr) const;

  /// The full price beside the discounted one.
  engine::Ref<engine::Label> discountedPriceText;
  engine::Ref<engine::Label> finalPriceOneButtonText;
  /// The full price once the discount is over.
  engine::Ref<engine::Label> finalPriceTwoButtonText;
};

}  // namespace pelvaro
