#pragma once

#include <functional>

#include "engine/ui/controls/Button.h"

namespace pelvaro {

/// Stands on a button's object and passes its clicks on to handlers of its own, while it is enabled.
class MyCustomButton : public engine::Component {
 public:
  void AddListener(const Tracked& owner, std::function<void()> handler) {
    _action.Subscribe(owner, std::move(handler));
  }
  void RemoveListener(const Tracked& owner) { _action.Unsubscribe(owner); }
  /// Also those of the button itself.
  void RemoveAllListeners() {
    _action.Clear();
    MyButton().clicked.Clear();
    if (IsRunning()) OnEnable();
  }

  void SetInterActAbility(bool interactable) const { MyButton().SetInteractable(interactable); }
  bool IsInteractable() const { return MyButton().IsInteractable(); }
  void OnClick() { _action.Raise(); }

 private:
  engine::Button& MyButton() const { return Owner().Get<engine::Button>(); }
  void OnEnable() override { MyButton().OnClick(*this, &MyCustomButton::OnClick); }
  void OnDisable() override { MyButton().clicked.Unsubscribe(*this); }

  engine::Event<> _action;
};

}  // namespace pelvaro
