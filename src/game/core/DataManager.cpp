/*
 * Keeps two unsaved values, a chosen rank and an event, together in one engine slot, and on
 * creation makes its owner outlast scene changes and resets the stored DefaultMoney.
 */
#include "game/core/DataManager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Slot.h"

namespace pelvaro {
namespace {

struct HandOver {
  ManagerRank selectedManagerRank = ManagerRank::None;
  engine::Event<> vipClubPurchased;
};

}  // namespace

ManagerRank& DataManager::SelectedManagerRank() { return engine::Slot<HandOver>().selectedManagerRank; }

engine::Event<>& DataManager::OnVipClubPurchased() { return engine::Slot<HandOver>().vipClubPurchased; }

void DataManager::OnCreate() {
  engine::Scenes::KeepAcrossScenes(Owner());
  DefaultMoney.Set(Money());
}

}  // namespace pelvaro
