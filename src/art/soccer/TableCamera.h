#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Frames the whole soccer table in a window of any shape, leaving room for the scoreboard above it. Its
/// parent stands on the centre spot, with the table in its x-y plane.
class TableCamera : public engine::Component {
 public:
  /// A camera and the sun that goes with it. With a `turn` of -90 degrees the goal at positive x is at the
  /// top.
  static TableCamera& Build(engine::Object& centreSpot, float turn);

  /// The shares of the height of a 16 by 9 window, or a 9 by 16 one, that are kept free above and below.
  float headroom = 0;
  float footroom = 0;
  /// How far it leans back from looking straight down, and how much nearer it is than would show everything.
  float tilt = 14;
  float closeness = 1;

 protected:
  void OnEnable() override { Frame(); }
  void OnLateFrame() override { Frame(); }

 private:
  void Frame();

  float _turn = 0;
};

}  // namespace pelvaro
