#pragma once

#include <memory>

#include "platform/device/Browser.h"

namespace pelvaro {

/// Journals each page, and passes it on to a real browser when there is one.
class LocalBrowser : public Browser {
 public:
  explicit LocalBrowser(std::shared_ptr<Browser> real) : _real(std::move(real)) {}

  void Open(const std::string& address) override;

 private:
  std::shared_ptr<Browser> _real;
};

}  // namespace pelvaro
