/*
 * Declares a screen that shows the coin balance as it opens and raises it by fixed amounts.
 */
#pragma once

#include <array>

#include "engine/ui/graphics/Label.h"
#include "game/soccer/SoccerScreen.h"

namespace pelvaro {

/// Hands out the coin packs.
class MoneyController : public SoccerScreen {
 public:
  // The order matters, since a button's number picks the entry.
  static constexpr std::array kPacks{200, 500, 2500};

  engine::Ref<engine::Label> playerMoney;

 protected:
  void OnCreate() override { ShowBalance(); }
  void OnTap(engine::Object& button) override;

 private:
  void ShowBalance();
};

}  // namespace pelvaro
