#pragma once

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"

namespace engine {

/// Marks a box that shows the player where to press, at its centre. While it is active, a canvas in the
/// world that holds it gives way to nothing and is drawn over the rest of the world, and over the screens as
/// well unless they take presses where it points.
class GuideSpot : public Component {
 private:
  void OnEnable() override { ActiveSet<GuideSpot>::Add(*this); }
  void OnDisable() override { ActiveSet<GuideSpot>::Remove(*this); }
};

}  // namespace engine
