/*
 * Keeps a clamped value in step with its fill and knob; dragging and range changes both go through
 * SetValue.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>
#include <utility>

namespace engine {

void Slider::SetValue(float value) {
  value = glm::clamp(wholeNumbers ? std::round(value) : value, _min, _max);
  // An empty range, as SetRange(5, 3) leaves with both limits at 5, shows as 0 instead of dividing
  // by zero.
  const float share = _max > _min ? (value - _min) / (_max - _min) : 0;
  if (fill) fill->SetFill(share);
  if (knob) knob->SetAnchor({share, 0.5f});
  if (std::exchange(_value, value) != value) changed.Raise(value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  // Clamps the value to the new limits and moves the knob even if the value stays; it may raise
  // `changed`.
  SetValue(_value);
}

void Slider::OnDrag(const Pointer& pointer) {
  // InBox measures from the centre: x = 50 on a box of 200 gives a share of 0.75.
  SetValue(Lerp(_min, _max, InBox(pointer.position).x / Frame().Size().x + 0.5f));
}

}  // namespace engine
