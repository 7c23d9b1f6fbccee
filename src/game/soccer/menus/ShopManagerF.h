#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/soccer/SoccerScreen.h"

namespace pelvaro {

/// The way to the formation shop and the team shop.
class ShopManagerF : public SoccerScreen {
 public:
  engine::Ref<engine::Label> playerMoney;

 protected:
  void OnCreate() override;
  void OnTap(engine::Object& button) override;
};

}  // namespace pelvaro
