#pragma once

#include <vector>

#include "engine/ui/graphics/Label.h"
#include "game/soccer/SoccerScreen.h"

namespace pelvaro {

class ShopItemProperties;

/// Sells teams or formations for coins, each once.
class ShopController : public SoccerScreen {
 public:
  engine::Ref<engine::Label> playerMoney;
  std::vector<engine::Ref<ShopItemProperties>> totalItemsForSale;
  /// Says for a moment that the balance does not reach, after a tap on an item that costs more.
  engine::Ref<engine::Object> notEnoughCoins;

 protected:
  void OnCreate() override;
  void OnTap(engine::Object& button) override;

 private:
  void Buy(const ShopItemProperties& item);
  void Refresh();
  void SayNotEnough();
};

}  // namespace pelvaro
