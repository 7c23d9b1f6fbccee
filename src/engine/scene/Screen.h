#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Slot.h"

namespace engine {

enum class Orientation { Portrait, Landscape };

/// What the game is shown on. The device reports the size; the game asks for the rest, and the device
/// follows.
struct Screen {
  static Screen& Current() { return Slot<Screen>(); }

  /// In pixels. Positions on the screen have their origin at the top left.
  Vec2 size{540, 960};
  Orientation orientation = Orientation::Portrait;
  int targetFrameRate = 60;
  bool keepAwake = false;
};

}  // namespace engine
