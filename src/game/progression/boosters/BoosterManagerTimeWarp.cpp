// The time warps of the shop.

#include <cmath>

#include "game/analytics/AnalyticEvents.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/StoredMoney.h"
#include "game/core/vibrationManager.h"
#include "game/progression/boosters/BoosterManager.h"
#include "game/world/effects/ParticleManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr int kPaymentsInADig = 5;
/// Coins that were paid for or won wait here until they are collected, however the game ends meanwhile.
constexpr StoredMoney kUncollected{"UncollectedTimeWarp", 0};

}  // namespace

// Only whole digs pay: 1 minute at a timeToUpdateEarningFactor of 7 is floor(60 / 7) = 8 digs, or
// 40 payments when new_earning is 1. The sum uses the reward in force at the call, so a label set
// earlier by UpdateTimeWrapsValues can differ from what is paid.
Money BoosterManager::GetTimeJumpMoney(float minutes) {
  const GameManager& economy = *GameManager::Instance();
  const double digs = std::floor(minutes * 60 / economy.timeToUpdateEarningFactor);
  return Money::Multiply(economy.updatedRewardAmount,
                         digs * (Preferences::Instance().new_earning == 1 ? kPaymentsInADig : 1));
}

void BoosterManager::UpdateTimeWrapsValues() const {
  for (const TimeWarpSlot& slot : timeWarpSlots) {
    slot.moneyText->SetText("$" + GetTimeJumpMoney(static_cast<float>(slot.jumpTime)).ToString());
  }
}

void BoosterManager::On_Time_Warp_ButtonClick(int index) {
  if (index < 0 || index >= std::ssize(timeWarpSlots)) {
    return Log::Info("Index Out Of Range. Time warp current Index {} Max Index: {}", index,
                     timeWarpSlots.size());
  }
  // Bought and given warps meet in DailyRewardTimeWrap; only a bought one is logged here, after
  // TryPay has returned true.
  if (TryPay(timeWarpSlots[index].gemsRequired)) {
    DailyRewardTimeWrap(index);
    AnalyticEvents::Log_instantCash_getEvent(std::to_string(timeWarpSlots[index].jumpTime));
  }
  vibrationManager::vibration(5, ImpactFeedback::Medium);
}

void BoosterManager::DailyRewardTimeWrap(int index) {
  if (index < std::ssize(timeWarpSlots))
    ShowTimePanel(GetTimeJumpMoney(static_cast<float>(timeWarpSlots[index].jumpTime)));
}

void BoosterManager::ShowTimePanel(const Money& amount) const {
  // Adding to what already waits keeps a warp that was not collected yet: 300 waiting and 200 new
  // make 500, taken in one click.
  kUncollected.Set(kUncollected.Get() + amount);
  GameManager::Instance()->SaveData();
  ShowUncollectedTimeWarp();
}

void BoosterManager::ShowUncollectedTimeWarp() const {
  const Money coins = kUncollected.Get();
  timeTextAmount->SetText(coins.ToString());
  // With nothing waiting the panel is hidden, so this can be called whatever the store holds.
  timeRewardPanel->SetActive(coins.ToDouble() > 0);
}

void BoosterManager::OnTimeWarpCollectButtonClick() {
  GameManager& economy = *GameManager::Instance();
  economy.UpdateMoney(kUncollected.Get());
  // Emptied right after the credit, so that another click adds zero and not the same coins again.
  kUncollected.Set(Money());
  economy.SaveData();
  ParticleManager::Instance()->ShowCoinsParticle(1);
  HideTimePanel();
}

}  // namespace pelvaro
