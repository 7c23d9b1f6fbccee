#pragma once

#include "platform/services/AppReview.h"

namespace pelvaro {

/// Shows a test dialog, and journals the stars given in it.
class LocalAppReview : public AppReview {
 public:
  void Prepare(std::function<void(const std::string& error)> done) override;
  void Launch() override;
};

}  // namespace pelvaro
