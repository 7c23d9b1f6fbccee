#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Pops the tick of a claimed day each time it is shown.
class PlayClaimAnimation : public engine::Component {
  void OnEnable() override {
    Owner().SetLocalScale(0).Tween().Scale(1, 0.5f).Ease(engine::Easing::OutBounce);
  }
};

}  // namespace pelvaro
