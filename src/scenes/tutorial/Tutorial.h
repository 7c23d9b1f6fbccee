#pragma once

#include "scenes/game/MainScreen.h"

namespace pelvaro {

class PermanentEarningBonus;

/// The welcome and the five guides. Build it after the levels and the bonuses, which it points at.
void BuildTutorial(const MainScreen& screen, PermanentEarningBonus& doubleEarnings);

}  // namespace pelvaro
