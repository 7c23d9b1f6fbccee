/*
 * Two methods call each other through the end of a 1.5-second fade, until OnDisable kills the
 * tween and puts the tint back.
 */
#include "game/screens/effects/ColorFade.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1.5f;

}  // namespace

void ColorFade::OnEnable() {
  material->tint = startColor;
  // This first fade goes from startColor to startColor, so the colour rests for 1.5 seconds before
  // it swings.
  SwitchToFirstColor();
}

void ColorFade::OnDisable() {
  _fade.Kill();
  material->tint = startColor;
}

void ColorFade::SwitchToFirstColor() {
  FadeTo(startColor).Then([this] { SwitchToSecondColor(); });
}

void ColorFade::SwitchToSecondColor() {
  FadeTo(endColor).Then([this] { SwitchToFirstColor(); });
}

engine::Tween ColorFade::FadeTo(Color color) {
  _fade.Kill();
  return _fade = Tween().Value(0, 1, kFadeSeconds, [this, from = material->tint, color](float share) {
    material->tint = from.MixedWith(color, share);
  });
}

}  // namespace pelvaro
