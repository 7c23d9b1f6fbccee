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

 protected:
  void OnCreate() override;
  void OnTap(engine::Object& button) override;

 private:
  void Buy(const ShopItemProperties& item);
  void Refresh();
};

}  // namespace pelvaro
