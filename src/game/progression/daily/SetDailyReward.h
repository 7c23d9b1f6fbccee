/*
 * Ties a calendar day to one kind of reward, and shapes the gem and coin amounts that the calendar
 * holds for those rewards.
 */
#pragma once

#include "engine/scene/Object.h"
#include "game/core/Money.h"

namespace pelvaro {

struct GemsInDailyReward {
  int gemsInDay2 = 0;
  int gemsInDay7 = 0;
};

struct CurrencyInDailyReward {
  Money moneyInDay4;
  Money moneyInDay7;
};

/// What one day of the calendar pays.
class SetDailyReward : public engine::Component {
 public:
  // The values index kNames in the source file, so a new kind needs its name at the same position
  // there and a case in Grant.
  enum class DailyRewardType {
    GetTimeJumpReward,
    Get50GemsReward,
    GetX5SpeedRewardFor15min,
    Get45kCoinsReward,
    GetSuperTruckReward,
    GetX2CoinsEarningRewardFor5min,
    MegaRewardPack,
  };

  void AssignReward() const;

  DailyRewardType state = DailyRewardType::GetTimeJumpReward;

 private:
  void Grant() const;
};

}  // namespace pelvaro
