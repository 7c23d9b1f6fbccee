#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace pelvaro {

/// Swells and shrinks its object in x and y for as long as it shows.
class ScaleAnimator : public engine::Component {
 public:
  struct Rhythm {
    double waitBefore = 0.01;
    float growRate = 1.5f;
    float shrinkRate = 1.5f;
    double waitAfter = 0.01;
  };

  ScaleAnimator() = default;

  /// One swell to `intensity` times the scale `rest`, and back.
  static engine::Routine Swell(engine::Ref<engine::Object> object, engine::Vec3 rest, float intensity,
                               float growSpeed, float shrinkSpeed);

  float intensity = 1.2f;
  float animSpeed = 1;

 protected:
  explicit ScaleAnimator(Rhythm rhythm) : _rhythm(rhythm) {}

  void OnEnable() override { StartRoutine(Pulse()); }

 private:
  engine::Routine Pulse();

  Rhythm _rhythm;
  std::optional<engine::Vec3> _startScale;
};

}  // namespace pelvaro
