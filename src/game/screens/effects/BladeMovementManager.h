#pragma once

#include "engine/ui/graphics/Image.h"

namespace pelvaro {

/// Lifts a pictured blade and drops it, each time it is shown.
class BladeMovementManager : public engine::Component {
 public:
  void PlayAnimation();

  engine::Ref<engine::Image> blade;
  // The blade borrows their pictures and their sizes.
  engine::Ref<engine::Image> currentBlade;
  engine::Ref<engine::Image> upBladeSprite;
  engine::Ref<engine::Image> downBladeSprite;

 private:
  void OnEnable() override { PlayAnimation(); }
  void LookLike(const engine::Image& model) const;
};

}  // namespace pelvaro
