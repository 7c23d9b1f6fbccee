#pragma once

#include <functional>
#include <string>

#include "platform/services/EventParams.h"

namespace pelvaro {

struct AttributedRevenue {
  std::string source;
  double amount = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

/// Attribution. What it is sent before it has started is dropped.
class Adjust {
 public:
  virtual ~Adjust() = default;

  /// Starts in the production environment, silent, and sending in the background.
  virtual void Start(const std::string& appToken) = 0;
  /// Answers on the main thread, on a later frame.
  virtual void AskIsEnabled(std::function<void(bool enabled)> done) = 0;

  /// The parameters go both to the account's callbacks and to its partners.
  virtual void TrackEvent(const std::string& token, const EventParams& params) = 0;
  virtual void TrackAdRevenue(const AttributedRevenue& revenue) = 0;
};

}  // namespace pelvaro
