/*
 * Shows an area's depth on its label and tests whether a point is down in its pit.
 */
#include "game/world/layers/DigAbleLayers.h"

#include <string>

#include "engine/ui/graphics/Label.h"
#include "game/world/PathFollower.h"

namespace pelvaro {

void DigAbleLayers::UpdateDepth(int depth) { depthMeterText->SetText(std::to_string(depth)); }

bool DigAbleLayers::Holds(engine::Vec3 point) const {
  // Being over the outline is not enough: the point must also lie more than kReach below the
  // area's own object.
  return outline.Contains({point.x, point.z}) && point.y < Owner().Position().y - PathFollower::kReach;
}

}  // namespace pelvaro
