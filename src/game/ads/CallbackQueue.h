#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace pelvaro {

/// Carries actions from any thread to the main one, in order and without losing any.
class CallbackQueue {
 public:
  /// May be called from any thread, and from a running action.
  void Enqueue(std::function<void()> action);

  /// Runs the actions that were waiting when it was called, none of them under the lock. When one throws, the
  /// rest wait for the next drain.
  void Drain();

  /// Drops what is waiting; a drain under way ends after its current action.
  void Clear();

 private:
  std::size_t Size();
  std::function<void()> TakeFirst();

  std::mutex _queueLock;
  std::deque<std::function<void()>> _mainThreadQueue;
};

}  // namespace pelvaro
