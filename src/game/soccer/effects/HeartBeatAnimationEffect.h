#pragma once

#include "game/soccer/effects/ScaleAnimator.h"

namespace pelvaro {

/// A quick swell, a slower shrink and a rest.
class HeartBeatAnimationEffect : public ScaleAnimator {
 public:
  HeartBeatAnimationEffect()
      : ScaleAnimator({.waitBefore = 0.1, .growRate = 5.5f, .shrinkRate = 2, .waitAfter = 0.2}) {}
};

}  // namespace pelvaro
