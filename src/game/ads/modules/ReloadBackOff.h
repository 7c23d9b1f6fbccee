#pragma once

#include <algorithm>

namespace pelvaro {

/// The wait before an ad is asked for again: 2 s after a failure, doubling with each further one up to 64 s.
class ReloadBackOff {
 public:
  /// Counts one more failure.
  double NextDelay() {
    _retryAttempt = std::min(_retryAttempt + 1, kLongestDoubling);
    return 1 << _retryAttempt;
  }
  void Reset() { _retryAttempt = 0; }

 private:
  static constexpr int kLongestDoubling = 6;

  int _retryAttempt = 0;
};

}  // namespace pelvaro
