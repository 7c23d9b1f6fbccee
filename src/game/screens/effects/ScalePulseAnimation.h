#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Swells quickly and shrinks slowly. Each begins after a delay of its own, so that several twinkle out of
/// step.
class ScalePulseAnimation : public engine::Component {
 public:
  void ScaleUp();
  void ScaleDown();

  float Start_Scale = 0.5f;
  float End_Scale = 1;
  /// How long it takes to shrink.
  float delay = 0.75f;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _step.Kill(); }

  float _randomDelay = 0;
  engine::Tween _step;
};

}  // namespace pelvaro
