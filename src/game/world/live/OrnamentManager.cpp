/*
 * Sells the crowd, the traffic and the weather for gems, with one purchase path for all three.
 * OnStart sets each price and picks the button to show from the stored flag.
 */
#include "game/world/live/OrnamentManager.h"

#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;

namespace {

void ShowOwned(const OrnamentManager::Ornament& ornament, bool owned) {
  ornament.beforeButton->SetActive(!owned);
  ornament.afterButton->SetActive(owned);
}

void Offer(OrnamentManager::Ornament& ornament, int price, const StoredInt& flag) {
  ornament.gemsRequire = price;
  ornament.gemsText->SetText(std::to_string(price));
  ShowOwned(ornament, flag.IsOn());
}

}  // namespace

void OrnamentManager::OnStart() {
  const Preferences& tunables = Preferences::Instance();
  ornamentButton->SetActive(tunables.is_ornaments == 1);
  // Only the value 1 opens this offer. LiveEnvironmentManager turns itself off at zero or below,
  // so at 2 the live panel is there without this one.
  if (tunables.is_ornaments != 1) return;
  Offer(crowd, tunables.crowd_Gems, IsCrowdsUnlock);
  Offer(traffic, tunables.traffic_Gems, IsTrafficUnlock);
  Offer(weather, tunables.weather_Gems, IsWeatherUnlock);
}

void OrnamentManager::ShowOrnamentPanel() { GamePlayGui::Instance()->ShowPopUp(*ornamentPanel); }
void OrnamentManager::HideOrnamentPanel() { ornamentPanel->ClosePanel(); }

void OrnamentManager::Unlock(const Ornament& ornament, const StoredInt& flag) {
  GameManager& economy = *GameManager::Instance();
  // Nothing has changed yet when this returns; a balance equal to the price is enough.
  if (economy.totalDiamonds < ornament.gemsRequire) return GamePlayGui::Instance()->ShowNotEnoughPanel();
  economy.DetectDiamonds(ornament.gemsRequire);
  ShowOwned(ornament, true);
  HideOrnamentPanel();
  // Set works on a constant flag because it writes to the store, where Offer reads it at the next
  // start.
  flag.Set(1);
}

}  // namespace pelvaro
