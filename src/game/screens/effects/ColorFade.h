#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// Swings a material between two colours for as long as it is shown.
class ColorFade : public engine::Component {
 public:
  void SwitchToFirstColor();
  void SwitchToSecondColor();

  engine::Color startColor;
  engine::Color endColor;
  engine::MaterialPtr material;

 private:
  void OnEnable() override;
  void OnDisable() override;
  engine::Tween FadeTo(engine::Color color);

  engine::Tween _fade;
};

}  // namespace pelvaro
