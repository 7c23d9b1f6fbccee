#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Event.h"
#include "engine/ui/layout/Box.h"

namespace engine {

/// Something on a screen that answers the pointer. It takes presses on its box even while it cannot be used.
class Control : public Component {
 public:
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool IsUsable() const { return _interactable && IsRunning(); }

  /// Whether it turns grey while it is not interactable.
  bool greysOut = true;
  /// It was pressed while it is not interactable.
  Event<> refused;

 protected:
  friend class PointerRouter;

  void OnCreate() override;

  virtual void OnPress(const Pointer& /*pointer*/) {}
  virtual void OnDrag(const Pointer& /*pointer*/) {}
  /// `isTap` when the pointer was lifted on the control and nothing took it away before.
  virtual void OnRelease(bool /*isTap*/) {}
  /// One that needs no drags of its own gives them to a scroll view above it.
  virtual bool KeepsDrags() const { return false; }

  /// The pointer from the centre of the box, in units.
  Vec2 InBox(Vec2 screenPoint) const;

 private:
  bool _interactable = true;
};

}  // namespace engine
