/*
 * Routes pointer and wheel input to controls. A new press finds the foremost box and picks a
 * control to hold, and later frames send that pointer's drags and release to it. A control may
 * lose the pointer to a scroll view above it once the press turns into a drag. Further pointers
 * are still marked as taken when they land on a box, but move nothing while one is held.
 */
#include "engine/ui/controls/PointerRouter.h"

#include <algorithm>

#include "engine/scene/App.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Canvas.h"

namespace engine {
namespace {

/// How far, in units, a press must move before it is a drag.
constexpr float kDragThreshold = 24;

bool HasMovedOff(const Pointer& pointer, const Control& control) {
  const float pixelsPerUnit = Ref<Canvas>(control.Owner().FindAbove<Canvas>())->PixelsPerUnit();
  // The threshold is scaled to pixels: at 2 pixels per unit, a press must move more than 48
  // pixels.
  return glm::distance(pointer.position, pointer.start) > kDragThreshold * pixelsPerUnit;
}

}  // namespace

Box* PointerRouter::BoxAt(Vec2 screenPoint) { return BoxAt(screenPoint, Canvas::All()); }

Box* PointerRouter::BoxAt(Vec2 screenPoint, const std::vector<Canvas*>& canvases) {
  const bool covered = App::Current().IsCovered();
  // The foremost is drawn last.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    // Stops at the first canvas that is no overlay, which relies on overlays coming last in the
    // list.
    if (covered && !(*canvas)->Owner().IsOverlay()) break;
    if (Box* box = (*canvas)->BoxAt(screenPoint)) return box;
  }
  return nullptr;
}

void PointerRouter::HandleInput() {
  Input& input = Input::Current();
  for (Pointer& pointer : input.Pointers()) {
    if (pointer.phase == Pointer::Phase::Began) {
      Begin(pointer);
    } else if (_held && pointer.id == _pointerId) {
      Follow(pointer);
    }
  }
  if (input.Wheel() != 0) Turn(input);
}

void PointerRouter::Begin(Pointer& pointer) {
  const Box* box = BoxAt(pointer.position);
  if (!box) return;
  pointer.takenByUi = true;
  if (_held) return;
  _held = box->Owner().Find<Control>();
  if (_held && !_held->IsInteractable()) _held->refused.Raise();
  // A press on a control that cannot be used, or on a plain box, goes to the scroll view above, so
  // a list can be dragged from a disabled row.
  if (!_held || !_held->IsUsable()) _held = box->Owner().FindAbove<ScrollView>();
  if (_held && !_held->IsUsable()) _held = nullptr;
  _pointerId = pointer.id;
  if (_held) _held->OnPress(pointer);
}

void PointerRouter::Follow(const Pointer& pointer) {
  if (!_held->KeepsDrags() && HasMovedOff(pointer, *_held)) {
    if (auto* scroll = _held->Owner().FindAbove<ScrollView>(); scroll && scroll->IsUsable()) {
      // The old control is released without a tap, so dragging a list by a button does not click
      // it. The scroll view then gets a press at the current position, which starts its drag
      // without a jump.
      std::exchange(_held, Ref<Control>(*scroll))->OnRelease(false);
      _held->OnPress(pointer);
    }
  }
  if (_held->IsUsable()) _held->OnDrag(pointer);
  if (pointer.phase != Pointer::Phase::Ended) return;

  // The control shrinks while pressed, so a pointer that stayed put counts even if it is now just outside.
  const Ref<Control> control = std::exchange(_held, nullptr);
  const Box* under = BoxAt(pointer.position);
  const bool stillOnIt = (under && &under->Owner() == &control->Owner()) || !HasMovedOff(pointer, *control);
  control->OnRelease(stillOnIt && !pointer.cancelled && control->IsUsable());
}

void PointerRouter::Turn(Input& input) {
  const Box* box = BoxAt(input.Position());
  if (!box) return;
  if (auto* scroll = box->Owner().FindAbove<ScrollView>(); scroll && scroll->IsUsable())
    scroll->Turn(input.Wheel());
  // The wheel is used up over any box, even one with no scroll view, so that the world does not
  // react to it as well.
  input.TakeWheel();
}

}  // namespace engine
