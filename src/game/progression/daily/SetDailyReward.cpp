/*
 * Pays the reward that a calendar day is set to. AssignReward lets Grant pass it on to the manager
 * concerned, then logs the claim and saves the game. The gem and coin amounts are read from the
 * DailyRewardManager, so a day itself holds only its kind of reward.
 */
#include "game/progression/daily/SetDailyReward.h"

#include "game/analytics/AnalyticEvents.h"
#include "game/core/GameManager.h"
#include "game/core/vibrationManager.h"
#include "game/progression/bonuses/PermanentEarningBonus.h"
#include "game/progression/boosters/BoosterManager.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/world/effects/ParticleManager.h"

namespace pelvaro {
namespace {

constexpr float kCountUpDelay = 0.5f;

/// In the order of `DailyRewardType`.
constexpr const char* kNames[] = {
    "GetTimeJumpReward", "Get50GemsReward",     "GetX5SpeedRewardFor15min",
    "Get45kCoinsReward", "GetSuperTruckReward", "GetX2CoinsEarningRewardFor5min",
    "MegaRewardPack"};

}  // namespace

void SetDailyReward::AssignReward() const {
  Grant();
  if (state != DailyRewardType::Get45kCoinsReward) vibrationManager::vibration(5, ImpactFeedback::Medium);
  // The enum value is the index, so Get50GemsReward, which is 1, logs the second name.
  AnalyticEvents::Log_dailReward_getEvent(kNames[static_cast<int>(state)]);
  GameManager::Instance()->SaveData();
}

void SetDailyReward::Grant() const {
  using enum DailyRewardType;
  GameManager& economy = *GameManager::Instance();
  BoosterManager& boosters = *BoosterManager::Instance();
  const DailyRewardManager& calendar = *economy.dailyRewardManager;
  switch (state) {
    // Pays what the shop's first time warp would, without gems, and waits in the same panel until
    // it is collected.
    case GetTimeJumpReward: return boosters.DailyRewardTimeWrap(0);
    case Get50GemsReward: return economy.UpdateDiamonds(calendar.gemsInDailyReward.gemsInDay2);
    case GetX5SpeedRewardFor15min: return boosters.DailyRewardBooster(0);
    case Get45kCoinsReward:
      ParticleManager::Instance()->ShowCoinsParticle(1);
      // The amount belongs to the kind of reward, not to its position: when ArrangeDays moves this
      // day elsewhere, it still pays moneyInDay4.
      return economy.CoinsAddIntervals(calendar.currencyInDailyReward.moneyInDay4, kCountUpDelay);
    case GetSuperTruckReward: return economy.ActivateSuperBooster();
    case GetX2CoinsEarningRewardFor5min: return PermanentEarningBonus::Instance()->DailyRewardedToUser();
    case MegaRewardPack:
      economy.CoinsAddIntervals(calendar.currencyInDailyReward.moneyInDay7, kCountUpDelay);
      // Uses entry 1 where the speed reward uses entry 0, so dailyRewardBoosters needs at least
      // two entries.
      boosters.DailyRewardBooster(1);
      economy.UpdateDiamonds(calendar.gemsInDailyReward.gemsInDay7);
      return economy.ActivateGoldenSand();
  }
}

}  // namespace pelvaro
