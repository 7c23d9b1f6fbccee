#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/Ref.h"

namespace engine {

/// Calls its listeners in the order of subscription. A subscription ends with its owner. While the event is
/// raised a listener may subscribe or unsubscribe anyone: one removed is not called, one added waits for next
/// time.
template <class... Args>
class Event {
 public:
  void Subscribe(const Tracked& owner, std::function<void(Args...)> action) {
    std::erase_if(_listeners, [](const auto& listener) { return listener->owner.expired(); });
    _listeners.push_back(std::make_shared<Listener>(Listener{owner.Life(), std::move(action)}));
  }

  template <class Owner, class Base, class... Params>
  void Subscribe(Owner& owner, void (Base::*method)(Params...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Tracked& owner) {
    const auto life = owner.Life().lock();
    for (auto& listener : _listeners) {
      if (listener->owner.lock() == life) listener->owner.reset();
    }
  }

  void Clear() {
    for (auto& listener : _listeners) listener->owner.reset();
  }

  void Raise(Args... args) const {
    for (const auto listeners = _listeners; const auto& listener : listeners) {
      if (!listener->owner.expired()) Guarded([&] { listener->action(args...); });
    }
  }

 private:
  struct Listener {
    std::weak_ptr<const void> owner;
    std::function<void(Args...)> action;
  };

  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
