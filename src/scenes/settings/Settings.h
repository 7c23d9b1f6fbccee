#pragma once

#include "scenes/game/MainScreen.h"

namespace pelvaro {

/// The gear and its panel. Call it after the offers, since it leads to the VIP pass.
void BuildSettings(const MainScreen& screen);

/// The testers' canvas, which shows in debug builds only.
void BuildDebugPanel(const MainScreen& screen);

}  // namespace pelvaro
