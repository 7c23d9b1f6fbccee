#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

/// A value between two limits, set by dragging along the box. One that is not interactable is a progress bar.
class Slider : public Control, public Placeable<Slider> {
 public:
  Slider() { greysOut = false; }

  float Value() const { return _value; }
  /// Kept within the limits. Raises `changed` when that is a change.
  void SetValue(float value);
  void SetRange(float min, float max);

  Event<float> changed;
  bool wholeNumbers = false;
  Ref<Graphic> fill;
  Ref<Box> knob;

 private:
  void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;
  bool KeepsDrags() const override { return true; }

  float _min = 0;
  float _max = 1;
  float _value = 0;
};

}  // namespace engine
