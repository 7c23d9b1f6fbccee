#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"
#include "game/offers/piggy/MyCustomButton.h"
#include "game/screens/BasePanel.h"

namespace pelvaro {

/// Shows how full the bank is, and lets the player open it from half full on.
class PiggyBank : public BasePanel {
 public:
  static void OnPurchased();
  void ShowInfo();
  void HideInfo();

  engine::Ref<engine::Label> levelText;
  engine::Ref<engine::Label> currentPiggyGemsText;
  engine::Ref<engine::Label> halfPiggyGemsText;
  engine::Ref<engine::Label> maxPiggyGemsText;
  engine::Ref<engine::Label> priceText;
  engine::Ref<MyCustomButton> backButton;
  engine::Ref<MyCustomButton> buyButton;
  engine::Ref<MyCustomButton> infoButton;
  engine::Ref<engine::Slider> fillBar;
  engine::Ref<engine::Object> infoPanel;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace pelvaro
