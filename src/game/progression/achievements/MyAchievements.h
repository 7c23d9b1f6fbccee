#pragma once

#include <string>

#include "game/core/AchievementType.h"

namespace pelvaro {

/// One goal of the list.
struct MyAchievements {
  /// Each takes entry `id` of its tunable list, if that is above 0.
  void SetReward(int id);
  void SetTarget(int id);

  /// In the player's language, from the keys that are the kind's name with "1" and "2" after it.
  std::string Description() const;
  const char* TypeName() const;

  AchievementType achievementType = AchievementType::Level;
  int target = 1;
  /// The description has nothing before the target, or is its first words alone.
  bool noFirstArea = false;
  bool noSecondTextArea = false;
  /// In gems.
  int reward = 2;
};

}  // namespace pelvaro
