#pragma once

#include "engine/scene/Math.h"

/// The measures of the soccer table, from the centre spot: x runs from goal to goal. Its models are built
/// lying level, with y up.
namespace pelvaro::pitch_plan {

/// To the inner faces of the boards.
inline constexpr float kHalfLength = 16.2f;
inline constexpr float kHalfWidth = 9.6f;
/// Each corner is cut off this far along both boards, so that the ball cannot lodge in it.
inline constexpr float kCornerCut = 1.1f;
inline constexpr float kBoardThickness = 0.5f;
inline constexpr float kGoalHalfWidth = 3.7f;
inline constexpr float kGoalDepth = 2.6f;

inline constexpr float kDiscRadius = 1.1f;
inline constexpr float kBallRadius = 0.55f;

}  // namespace pelvaro::pitch_plan
