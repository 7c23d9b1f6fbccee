#pragma once

#include <functional>
#include <string>

namespace pelvaro {

/// The app store's dialog for rating the game without leaving it.
class AppReview {
 public:
  virtual ~AppReview() = default;

  /// Answers with the name of an error, or with an empty text when the dialog may be launched.
  virtual void Prepare(std::function<void(const std::string& error)> done) = 0;
  virtual void Launch() = 0;
};

}  // namespace pelvaro
