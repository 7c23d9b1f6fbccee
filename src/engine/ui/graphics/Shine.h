#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace engine {

/// A glint that sweeps now and then across the shape of its object. Switch it with `SetEnabled`.
class Shine : public Graphic {
 public:
  /// Only ever over a shape of its own object.
  bool Shows() const override { return false; }

 private:
  void Paint(Painter& painter, Vec2 size) const override;
};

}  // namespace engine
