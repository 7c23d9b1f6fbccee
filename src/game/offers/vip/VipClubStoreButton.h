#pragma once

#include "game/offers/vip/VipClubPrices.h"

namespace pelvaro {

/// The VIP club's entry in the shop.
class VipClubStoreButton : public engine::Component {
 public:
  engine::Ref<engine::Button> buyButton;
  VipClubPrices prices;

 private:
  void OnCreate() override { buyButton->OnClick(VipClubPrices::Take); }
  void OnFrame() override { prices.Show(*buyButton); }
};

}  // namespace pelvaro
