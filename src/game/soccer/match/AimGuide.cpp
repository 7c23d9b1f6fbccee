/*
 * Places, turns and sizes the three parts of the aiming guide from the current drag. It keeps
 * nothing between calls, so Show has to be called again whenever the drag changes.
 */
#include "game/soccer/match/AimGuide.h"

#include <cmath>

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kArrowDepth = 0.03f;
constexpr float kCircleDepth = 0.05f;
constexpr float kFlat = 0.001f;
constexpr float kGrowth = 6.6f;
constexpr float kShortestLine = 1.5f;
constexpr float kAimPerLineLength = 2.5f;

}  // namespace

void AimGuide::Show(Vec3 unit, Vec3 drag, float pull, float teamAim) {
  SetVisible(true);
  const Vec3 angles{0, 0, glm::degrees(std::atan2(drag.y, drag.x))};
  // Grows quickly at first and then ever more slowly: a pull of 0 gives 1, 2 gives 7.6 and 6 gives
  // 14.2.
  const float size = std::log2(pull / 2 + 1) * kGrowth + 1;
  arrowPlane->SetLocalPosition(unit + kForward * kArrowDepth)
      .SetLocalAngles(angles)
      .SetLocalScale({size, size, kFlat});
  shootCircle->SetLocalPosition(unit + kForward * kCircleDepth).SetLocalScale({size, size, kFlat});
  const float line = teamAim / kAimPerLineLength + kShortestLine;
  // The pivot sits on the arrow, so its position is read only after the arrow has been placed and
  // scaled. The negative scale makes the line point against the drag.
  aimArrow->SetPosition(aimPivot->Position()).SetLocalAngles(angles).SetLocalScale({-line, -line, kFlat});
}

void AimGuide::SetVisible(bool visible) {
  for (const auto& part : {arrowPlane, shootCircle, aimArrow}) part->SetActive(visible);
}

}  // namespace pelvaro
