#pragma once

#include <memory>

#include "platform/device/Browser.h"
#include "platform/device/Http.h"

namespace pelvaro {

/// The ways out of this computer. Without `web` only file:// addresses answer; without `browser` a page that
/// the game opens is only written to the journal.
struct OutsideWorld {
  std::shared_ptr<Http> web;
  std::shared_ptr<Browser> browser;
};

/// Provides the running app with the device and every outside service, behaving as `services.json` in its
/// config folder says. Throws an error that names that file when it cannot be understood.
void ProvideLocalServices(const OutsideWorld& outside = {});

}  // namespace pelvaro
