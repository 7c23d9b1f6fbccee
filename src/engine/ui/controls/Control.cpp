/*
 * Ties a control to the Box on its own object, which must exist before the control is created: the
 * box catches the pointer, shows greying and defines local coordinates.
 */
#include "engine/ui/controls/Control.h"

#include "engine/ui/layout/Canvas.h"

namespace engine {

void Control::OnCreate() { Owner().Get<Box>().blocksPointer = true; }

void Control::SetInteractable(bool interactable) {
  _interactable = interactable;
  // `greysOut` is read only here, so changing it later leaves the box as it is until the next
  // call.
  if (greysOut) Owner().Get<Box>().greyed = !interactable;
}

Vec2 Control::InBox(Vec2 screenPoint) const {
  const Vec2 onCanvas = Ref<Canvas>(Owner().FindAbove<Canvas>())->FromScreen(screenPoint);
  // Undoes the box's placement: if it sits 100 units right of the canvas origin, unscaled, x = 130
  // on the canvas becomes 30.
  return glm::inverse(Owner().Get<Box>().ToCanvas()) * Vec4{onCanvas, 0, 1};
}

}  // namespace engine
