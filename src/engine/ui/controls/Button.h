#pragma once

#include <functional>

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// Sinks under the pointer, and raises `clicked` when that is lifted on it.
class Button : public Control, public Placeable<Button> {
 public:
  Button& OnClick(std::function<void()> action) {
    clicked.Subscribe(*this, std::move(action));
    return *this;
  }
  /// For as long as `target` lives: `button.OnClick(panel, &ShopPanel::ClosePanel)`.
  template <class Target, class Base>
  Button& OnClick(Target& target, void (Base::*method)()) {
    clicked.Subscribe(target, method);
    return *this;
  }

  Event<> clicked;
  bool sinks = true;

 private:
  void OnPress(const Pointer&) override { Frame().sunk = sinks; }
  void OnRelease(bool isTap) override {
    Frame().sunk = false;
    if (isTap) clicked.Raise();
  }
};

/// A button with no look of its own.
inline Button& AddButton(Parent parent, std::string name) {
  return AddBox(parent, std::move(name)).Owner().Add<Button>();
}

}  // namespace engine
