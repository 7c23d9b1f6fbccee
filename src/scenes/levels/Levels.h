#pragma once

#include "scenes/game/MainScreen.h"

namespace pelvaro {

/// The level bar, the level button and its panel.
void BuildLevels(const MainScreen& screen);
/// The two questions that may follow a level-up.
void BuildRateUs(const MainScreen& screen);
/// The prestige button and both of its panels.
void BuildPrestige(const MainScreen& screen);

void BuildResetScene(engine::Object& root);

}  // namespace pelvaro
