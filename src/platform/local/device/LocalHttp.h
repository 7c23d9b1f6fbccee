#pragma once

#include <memory>

#include "platform/device/Http.h"

namespace pelvaro {

/// Serves file:// addresses as a web site that always answers at the second poll, and passes other addresses
/// on to the real network. While the device is offline every request fails.
class LocalHttp : public Http {
 public:
  explicit LocalHttp(std::shared_ptr<Http> web) : _web(std::move(web)) {}

  std::unique_ptr<HttpRequest> Get(const std::string& address, float timeoutSeconds) override;

 private:
  std::shared_ptr<Http> _web;
};

}  // namespace pelvaro
