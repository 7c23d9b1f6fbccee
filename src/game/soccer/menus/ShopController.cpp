/*
 * Keeps each item's button in step with the stored balance and the items already bought. A tap
 * goes to Buy, which takes the price, stores what was unlocked and calls Refresh to set all
 * buttons anew. A refused tap on an item not yet bought brings up a short note instead.
 */
#include "game/soccer/menus/ShopController.h"

#include "engine/ui/controls/Button.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/SoccerScenes.h"
#include "game/soccer/menus/ShopItemProperties.h"

namespace pelvaro {

using namespace engine;
using namespace soccer_keys;

namespace {

constexpr double kReloadSeconds = 1.5;
constexpr double kBackSeconds = 1;
constexpr double kNoteSeconds = 1.8;

}  // namespace

void ShopController::OnCreate() {
  escapeScene = soccer_scenes::kShop;
  // Every item is subscribed before Refresh, which takes the bought ones off again.
  for (const auto& item : totalItemsForSale)
    item->Owner().Get<Button>().refused.Subscribe(*this, &ShopController::SayNotEnough);
  Refresh();
}

void ShopController::OnTap(Object& button) {
  if (const auto* item = button.Find<ShopItemProperties>()) Buy(*item);
  if (button.Name() == "Btn-Back") LeaveFor(soccer_scenes::kShop, button, kBackSeconds);
}

void ShopController::Buy(const ShopItemProperties& item) {
  // A balance equal to the price is enough: 500 coins buy an item for 500 and leave 0.
  if (PlayerMoney.Get() < item.itemPrice) return;
  AnimateButton(item.Owner());
  PlayerMoney.Add(-item.itemPrice);
  ShopItem(item.itemIndex).Set(1);
  if (item.team) ShopTeam(*item.team).Set(1);
  if (item.formation) ShopFormation(*item.formation).Set(1);
  Store::Current().Flush();
  // At once, or a second tap before the reload would pay for it again.
  Refresh();
  ReloadAfter(kReloadSeconds);
}

void ShopController::Refresh() {
  playerMoney->SetText(std::to_string(PlayerMoney.Get()));
  for (const auto& item : totalItemsForSale) {
    Button& button = item->Owner().Get<Button>();
    if (ShopItem(item->itemIndex).IsOn()) {
      button.SetInteractable(false);
      // A bought item is disabled as well, but a tap on it must not claim that coins are lacking.
      button.refused.Unsubscribe(*this);
      item->showAsBought();
      continue;
    }
    const bool affordable = PlayerMoney.Get() >= item->itemPrice;
    button.SetInteractable(affordable);
    item->showAffordable(affordable);
  }
}

void ShopController::SayNotEnough() {
  // Shown again from the start, so that it springs up at each tap.
  notEnoughCoins->SetActive(false);
  notEnoughCoins->SetActive(true);
  // Drops the hiding call of an earlier tap. With taps at 0 and 1 seconds the note goes at 2.8,
  // not at 1.8.
  CancelCalls();
  After(kNoteSeconds, [this] { notEnoughCoins->SetActive(false); });
}

}  // namespace pelvaro
