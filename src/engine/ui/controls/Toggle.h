#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// On or off, and flipped by a tap.
class Toggle : public Control, public Placeable<Toggle> {
 public:
  bool IsOn() const { return _on; }
  /// Raises `changed` when that is a change.
  void SetOn(bool on) {
    const bool differs = on != _on;
    Show(on);
    if (differs) changed.Raise(on);
  }
  /// Sets it without telling anyone.
  void Show(bool on) {
    _on = on;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
  }

  Event<bool> changed;
  /// Shown while it is on, and while it is off.
  Ref<Object> onMark;
  Ref<Object> offMark;

 private:
  void OnRelease(bool isTap) override {
    if (isTap) SetOn(!_on);
  }

  bool _on = false;
};

}  // namespace engine
