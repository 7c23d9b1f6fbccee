#pragma once

namespace pelvaro {

/// What a rewarded video pays.
enum class RewardType {
  LevelUpX5Bonus,
  PermanentEarning,
  FreeGems,
  VipBonus,
  OfflineX5Bonus,
  GoldenSandBonus,
  SpeedBonus,
  SuperBonus,
  buildingGems,
  Profit,
  Speed,
  Hiring,
  Manager,
  ReRoll,
  LiveCrowd,
  LiveTraffic,
  LiveWeather,
  LiveStadium
};

}  // namespace pelvaro
