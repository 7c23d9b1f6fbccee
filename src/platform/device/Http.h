#pragma once

#include <memory>
#include <optional>
#include <string>

namespace pelvaro {

struct HttpResponse {
  int status = 0;  ///< 0 when no server answered.
  std::string body;
  std::string error;  ///< Empty exactly when a whole body arrived with a 2xx status.

  bool Succeeded() const { return error.empty(); }
};

/// One transfer under way. Destroying it cancels the transfer.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  /// Moves the transfer on without blocking, and gives its outcome once it has ended. Call it once a frame.
  virtual std::optional<HttpResponse> Poll() = 0;
};

class Http {
 public:
  virtual ~Http() = default;

  virtual std::unique_ptr<HttpRequest> Get(const std::string& address, float timeoutSeconds) = 0;
};

}  // namespace pelvaro
