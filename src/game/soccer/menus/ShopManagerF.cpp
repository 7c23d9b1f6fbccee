/*
 * Shows the coin balance and leads on by button name: shopItem_1 to the formation shop, shopItem_2
 * to the team shop. The back button and the escape scene both point to the menu.
 */
#include "game/soccer/menus/ShopManagerF.h"

#include "game/soccer/SoccerKeys.h"
#include "game/soccer/SoccerScenes.h"

namespace pelvaro {
namespace {

constexpr double kEnterSeconds = 0.5;
constexpr double kBackSeconds = 1;

}  // namespace

void ShopManagerF::OnCreate() {
  escapeScene = soccer_scenes::kMenu;
  playerMoney->SetText(std::to_string(soccer_keys::PlayerMoney.Get()));
}

void ShopManagerF::OnTap(engine::Object& button) {
  if (button.Name() == "shopItem_1") LeaveFor(soccer_scenes::kFormationShop, button, kEnterSeconds);
  if (button.Name() == "shopItem_2") LeaveFor(soccer_scenes::kTeamShop, button, kEnterSeconds);
  if (button.Name() == "Btn-Back") LeaveFor(soccer_scenes::kMenu, button, kBackSeconds);
}

}  // namespace pelvaro
