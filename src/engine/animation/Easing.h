#pragma once

namespace engine {

enum class Easing {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  /// There, back and there again.
  Flash,
};

/// How far a motion has come when the share `t` of its time has passed: 0 at 0, and 1 at 1.
float Ease(Easing easing, float t);

}  // namespace engine
