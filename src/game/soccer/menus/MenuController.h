#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/soccer/SoccerScreen.h"

namespace pelvaro {

/// The first screen of the stand-alone game: the four ways to play, and the ways to the shops.
class MenuController : public SoccerScreen {
 public:
  engine::Ref<engine::Label> playerWins;
  engine::Ref<engine::Label> playerMoney;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTap(engine::Object& button) override;
};

}  // namespace pelvaro
