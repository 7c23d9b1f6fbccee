#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "game/core/SavingComponent.h"

namespace pelvaro {

/// The piggy bank: gems collect in it up to its cap, and a pack empties it into the balance.
class PiggyBankManager : public SavingComponent, public engine::Singleton<PiggyBankManager> {
 public:
  static constexpr int kCap = 300;
  /// What the extended pack pays on top.
  static constexpr int AdditionOnLevelUp = 60;

  /// With the gems and the cap.
  static engine::Event<int, int>& PiggyGemsUpdate();
  /// 2 with the VIP club, otherwise 1.
  static int Level();
  static int MAXPiggyBankGems() { return kCap * Level(); }

  int PiggyBankGems() const { return _piggyBankGems; }
  void SetPiggyBankGems(int gems);
  int AdditionalPiggyBankGems() const { return _piggyBankGems + AdditionOnLevelUp; }
  bool IsPiggyBankFull() const { return _piggyBankGems >= MAXPiggyBankGems(); }
  bool CanBuyPiggyBank() const { return _piggyBankGems >= MAXPiggyBankGems() / 2; }

  void AddPiggyBankGems(int gems);
  void GivePiggyGemRewardToUser(bool extended);

 private:
  void OnCreate() override;
  void OnStart() override { Announce(); }
  void OnSaveMoment() override;
  void Announce() const;

  int _piggyBankGems = 0;
  bool _isFirstTimePiggyBankShown = false;
};

}  // namespace pelvaro
