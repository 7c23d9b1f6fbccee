/*
 * Adds the tapped pack's coins to the stored balance, flushes the store, shows the new sum and
 * reloads the scene after 1.5 seconds.
 */
#include "game/soccer/menus/MoneyController.h"

#include "game/soccer/SoccerKeys.h"
#include "game/soccer/SoccerScenes.h"

namespace pelvaro {
namespace {

constexpr double kReloadSeconds = 1.5;
constexpr double kBackSeconds = 1;

}  // namespace

void MoneyController::OnTap(engine::Object& button) {
  if (const auto pack = NumberIn(button, "coinPack_")) {
    AnimateButton(button);
    // Button numbers start at 1: coinPack_2 adds kPacks[1], which is 500. A number above 3 makes
    // at() throw.
    soccer_keys::PlayerMoney.Add(kPacks.at(*pack - 1));
    engine::Store::Current().Flush();
    ShowBalance();
    ReloadAfter(kReloadSeconds);
  }
  if (button.Name() == "Btn-Back") LeaveFor(soccer_scenes::kMenu, button, kBackSeconds);
}

void MoneyController::ShowBalance() { playerMoney->SetText(std::to_string(soccer_keys::PlayerMoney.Get())); }

}  // namespace pelvaro
