#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/offers/piggy/MyCustomButton.h"
#include "game/screens/BasePanel.h"

namespace pelvaro {

class PiggyBankTimer;

/// Offers a full bank as it is or with more on top, for a day from when it is first shown full.
class PiggyBankCompletedOffer : public BasePanel {
 public:
  engine::Ref<engine::Label> gemsText;
  engine::Ref<engine::Label> upgradeGemsText;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::Label> upgradePriceText;
  engine::Ref<PiggyBankTimer> piggyBankTimer;
  engine::Ref<MyCustomButton> simplePriceButton;
  engine::Ref<MyCustomButton> upgradePriceButton;
  engine::Ref<MyCustomButton> backButton;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowBank() const;

  bool _isTimingThisFill = false;
};

}  // namespace pelvaro
