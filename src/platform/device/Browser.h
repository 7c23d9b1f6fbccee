#pragma once

#include <string>

namespace pelvaro {

/// The system's web browser.
class Browser {
 public:
  virtual ~Browser() = default;

  /// Returns at once; the game never learns whether the page opened.
  virtual void Open(const std::string& address) = 0;
};

}  // namespace pelvaro
