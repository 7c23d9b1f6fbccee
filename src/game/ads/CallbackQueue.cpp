/*
 * Holds actions in a locked queue that `Drain` empties one by one, releasing the lock before each
 * action runs.
 */
#include "game/ads/CallbackQueue.h"

#include <utility>

namespace pelvaro {

void CallbackQueue::Enqueue(std::function<void()> action) {
  const std::scoped_lock lock(_queueLock);
  _mainThreadQueue.push_back(std::move(action));
}

void CallbackQueue::Drain() {
  // Counted once, so an action that enqueues another leaves it for the next drain and cannot keep
  // this loop going.
  for (std::size_t waiting = Size(); waiting > 0; --waiting) {
    if (const auto action = TakeFirst()) action();
  }
}

void CallbackQueue::Clear() {
  const std::scoped_lock lock(_queueLock);
  _mainThreadQueue.clear();
}

std::size_t CallbackQueue::Size() {
  const std::scoped_lock lock(_queueLock);
  return _mainThreadQueue.size();
}

std::function<void()> CallbackQueue::TakeFirst() {
  const std::scoped_lock lock(_queueLock);
  if (_mainThreadQueue.empty()) return {};
  auto action = std::move(_mainThreadQueue.front());
  _mainThreadQueue.pop_front();
  return action;
}

}  // namespace pelvaro
