#pragma once

#include <cstddef>

#include "platform/device/Http.h"

namespace pelvaro {

/// Fetches http and https addresses, checking certificates. Time-outs run on the engine's real-time clock.
class CurlHttp : public Http {
 public:
  /// A longer body fails the request.
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;

  std::unique_ptr<HttpRequest> Get(const std::string& address, float timeoutSeconds) override;
};

}  // namespace pelvaro
