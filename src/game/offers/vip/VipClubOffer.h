#pragma once

#include "game/offers/vip/VipClubPrices.h"
#include "game/screens/BasePanel.h"

namespace pelvaro {

/// The panel that offers the VIP club. Its prices follow the discount, also while it is open.
class VipClubOffer : public BasePanel {
 public:
  engine::Ref<engine::Button> offerButton;
  engine::Ref<engine::Button> backButton;
  VipClubPrices prices;

 private:
  void OnCreate() override {
    offerButton->OnClick(VipClubPrices::Take);
    backButton->OnClick(*this, &VipClubOffer::ClosePanel);
  }
  void OnEnable() override { OnFrame(); }
  void OnFrame() override { prices.Show(*offerButton, "OpenFor"); }
};

}  // namespace pelvaro
