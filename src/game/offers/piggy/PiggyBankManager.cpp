/*
 * Holds the bank's gems in memory, announces them together with the cap, and pays them into the
 * balance. Adding and paying out both go through SetPiggyBankGems, so listeners hear of either.
 * The count is written to the store only in OnSaveMoment.
 */
#include "game/offers/piggy/PiggyBankManager.h"

#include <algorithm>
#include <climits>

#include "game/core/GameManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/effects/ParticleManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr StoredInt kStoredGems{"PiggyBankGems", 0};

struct Events {
  Event<int, int> gemsUpdate;
};

}  // namespace

Event<int, int>& PiggyBankManager::PiggyGemsUpdate() { return Slot<Events>().gemsUpdate; }

int PiggyBankManager::Level() { return DataManager::IsVipClubPurchased.IsOn() ? 2 : 1; }

void PiggyBankManager::OnCreate() {
  if (!ClaimInstance()) return;
  // A stored count outside the range is pulled back into it: at a cap of 300, 350 loads as 300.
  _piggyBankGems = std::clamp(kStoredGems.Get(), 0, MAXPiggyBankGems());
  // The club raises the cap while the gems stay the same, so listeners need the new pair.
  DataManager::OnVipClubPurchased().Subscribe(*this, [this] { Announce(); });
}

void PiggyBankManager::OnSaveMoment() { kStoredGems.Set(_piggyBankGems); }

void PiggyBankManager::Announce() const { PiggyGemsUpdate().Raise(_piggyBankGems, MAXPiggyBankGems()); }

void PiggyBankManager::SetPiggyBankGems(int gems) {
  _piggyBankGems = gems;
  Announce();
}

void PiggyBankManager::AddPiggyBankGems(int gems) {
  // Only what still fits is added: 290 gems plus 25 at a cap of 300 adds min(25, 10) and gives
  // 300.
  SetPiggyBankGems(_piggyBankGems + std::min(gems, MAXPiggyBankGems() - _piggyBankGems));
  ParticleManager::Instance()->ShowPiggyBankGems();
  // The flag is not stored and is set only once the bank is full, so the panel opens by itself
  // once per instance.
  if (IsPiggyBankFull() && !std::exchange(_isFirstTimePiggyBankShown, true)) {
    GamePlayGui::Instance()->ShowPiggyBankPanel();
  }
}

void PiggyBankManager::GivePiggyGemRewardToUser(bool extended) {
  if (_piggyBankGems <= 0) return Log::Info("Piggy Bank reward skipped because the bank is empty.");
  const auto& economy = GameManager::Instance();
  if (!economy) return Log::Info("Piggy Bank reward failed because GameManager is unavailable.");

  const int gems = extended ? AdditionalPiggyBankGems() : _piggyBankGems;
  // The balance is lowered before the addition, so the sum stops at INT_MAX instead of
  // overflowing.
  economy->totalDiamonds = std::min(economy->totalDiamonds, INT_MAX - gems) + gems;
  SetPiggyBankGems(0);
  // Stored at once rather than at the next save moment, so gems already paid out are not loaded
  // again.
  OnSaveMoment();
  economy->SaveData();

  GamePlayGui& gui = *GamePlayGui::Instance();
  gui.UpdateDiamonds();
  Log::Info("Piggy Bank rewarded {0} gems. Total diamonds: {1}", gems, economy->totalDiamonds);
  for (const auto& panel : {gui.piggyBankPanel, gui.piggyBankCompletedPanel}) {
    if (panel->IsActive()) panel->ClosePanel();
  }
  ParticleManager::Instance()->ShowMoveAbleGems();
}

}  // namespace pelvaro
