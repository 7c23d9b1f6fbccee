/*
 * Keeps callbacks through weak pointers only: `Add` returns the owning handle, and `Raise` skips
 * callbacks whose handle is gone.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Log.h"
#include "platform/services/AdNetwork.h"

namespace pelvaro {

/// Calls each listener for as long as its `Listening` is held.
template <class... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Listening Add(Listener listener) {
    std::erase_if(_all, [](const auto& held) { return held.expired(); });
    auto held = std::make_shared<Listener>(std::move(listener));
    _all.push_back(held);
    return held;
  }

  void Raise(Args... args) const {
    // Walks a copy, since a listener may call `Add` and change `_all`. The lock keeps a listener
    // alive while it runs, even if it drops its own handle.
    for (const auto all = _all; const auto& held : all) {
      if (const auto listener = held.lock()) engine::Guarded([&] { (*listener)(args...); });
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> _all;
};

}  // namespace pelvaro
