#pragma once

#include "scenes/game/MainScreen.h"

namespace pelvaro {

class ConstructionManager;

/// Build it after the level bar: it looks at the player's level when it starts.
void BuildDailyReward(const MainScreen& screen);
void BuildAchievements(const MainScreen& screen);
void BuildFreeGems(const MainScreen& screen);
void BuildOfflineEarnings(const MainScreen& screen);
/// The gems over each building, their panel and the guide to the first.
void BuildBuildingGems(const MainScreen& screen, ConstructionManager& construction);

}  // namespace pelvaro
