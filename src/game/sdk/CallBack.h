#pragma once

#include <functional>

namespace pelvaro {

/// The end of an ad request. It may be empty.
using CallBack = std::function<void()>;

inline void RunIfGiven(const CallBack& callback) {
  if (callback) callback();
}

}  // namespace pelvaro
