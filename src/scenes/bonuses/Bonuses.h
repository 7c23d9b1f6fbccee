#pragma once

#include "scenes/game/MainScreen.h"

namespace pelvaro {

class PermanentEarningBonus;

/// The three bonus buttons and their popups.
void BuildTimedBonuses(const MainScreen& screen);
/// The strip and the offer of double earnings, which belong at the end of the left column.
PermanentEarningBonus& BuildDoubleEarnings(const MainScreen& screen);
/// The ground that a tap hurries the machines from.
void BuildTapBoost(engine::Object& scene);

}  // namespace pelvaro
