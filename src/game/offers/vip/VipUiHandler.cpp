/*
 * Switches objects by club membership, at creation if the `useNewOffer` tunable is 1, and on the
 * purchase event while enabled.
 */
#include "game/offers/vip/VipUiHandler.h"

#include "game/core/DataManager.h"
#include "game/core/Preferences.h"

namespace pelvaro {

void VipUiHandler::OnCreate() {
  if (Preferences::Instance().useNewOffer == 1) OnVipClubPurchased();
}

void VipUiHandler::OnEnable() {
  DataManager::OnVipClubPurchased().Subscribe(*this, &VipUiHandler::OnVipClubPurchased);
}
void VipUiHandler::OnDisable() { DataManager::OnVipClubPurchased().Unsubscribe(*this); }

void VipUiHandler::OnVipClubPurchased() {
  // Read from the store, not taken as given, because OnCreate also comes here for players outside
  // the club.
  const bool isMember = DataManager::IsVipClubPurchased.IsOn();
  for (const auto& object : objectsToHide) object->SetActive(!isMember);
  objectToShow->SetActive(isMember);
}

}  // namespace pelvaro
