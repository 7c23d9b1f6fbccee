#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace engine {

/// A glint that sweeps now and then across the shape of its object. Switch it with `SetEnabled`.
class Shine : public Graphic {
 private:
  void Paint(Painter& painter, Vec2 size) const override;
};

}  // namespace engine
