#pragma once

#include "platform/device/Browser.h"

namespace pelvaro {

/// Opens pages in the desktop's default browser.
class SystemBrowser : public Browser {
 public:
  void Open(const std::string& address) override;
};

}  // namespace pelvaro
