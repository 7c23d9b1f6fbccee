/*
 * Keeps the button labels in step with the bank through events, subscribed on enabling and dropped
 * on disabling. The derived button calls the base versions of both methods, without which its gems
 * would no longer update.
 */
#include "game/offers/piggy/PiggyButton.h"

#include "engine/text/Localisation.h"
#include "game/core/DataManager.h"
#include "game/offers/piggy/PiggyBankManager.h"

namespace pelvaro {

void PiggyButton::OnEnable() { PiggyBankManager::PiggyGemsUpdate().Subscribe(*this, &PiggyButton::ShowGems); }
void PiggyButton::OnDisable() { PiggyBankManager::PiggyGemsUpdate().Unsubscribe(*this); }

void PiggyButton::OnStart() {
  ShowGems(PiggyBankManager::Instance()->PiggyBankGems(), PiggyBankManager::MAXPiggyBankGems());
}

void PiggyButton::ShowGems(int gems, int cap) { gemsText->SetText(fmt::format("{}/{}", gems, cap)); }

void PiggyBankButtonUi::OnEnable() {
  PiggyButton::OnEnable();
  DataManager::OnVipClubPurchased().Subscribe(*this, &PiggyBankButtonUi::ShowLevel);
  // A club bought while this was disabled raised no call here, so the level is read again.
  ShowLevel();
}

void PiggyBankButtonUi::OnDisable() {
  PiggyButton::OnDisable();
  DataManager::OnVipClubPurchased().Unsubscribe(*this);
}

void PiggyBankButtonUi::ShowLevel() {
  // The level is copied into the caption; a later one appears only when ShowLevel runs again.
  piggyBankLevelText->SetText(
      engine::Caption([level = PiggyBankManager::Level()] { return engine::Tr("PiggyLevelShort", level); }));
}

}  // namespace pelvaro
