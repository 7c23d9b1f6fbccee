#pragma once

namespace pelvaro {

/// What an achievement counts. Progress is always reported as the current total, never as an increase.
enum class AchievementType {
  Layers,
  BuildHouse,
  BullDozer,
  Truck,
  Weather,
  Crowd,
  Traffic,
  Football,
  Level,
  BuildingGems,
  Super,
  Golden,
  SpeedBooster,
  Speed,
  Profit,
  Permanent,
  Vip,
  DigAreaNew,
  DigAreaFeet,
  Prestige,
  Boosterx2,
  Boosterx4,
  Boosterx5,
  Canal,
  Station,
  DailyAchieve,
  Gems,
  Tokens,
  LimitedOffer,
  VipDigging,
};

}  // namespace pelvaro
