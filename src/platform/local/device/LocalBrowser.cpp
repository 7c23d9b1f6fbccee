/*
 * Journals the address first, then opens it in the real browser if one was given.
 */
#include "platform/local/device/LocalBrowser.h"

#include "platform/local/LocalBackend.h"

namespace pelvaro {

void LocalBrowser::Open(const std::string& address) {
  LocalBackend::Current().Record("browser", "open", {{"address", address}});
  if (_real) _real->Open(address);
}

}  // namespace pelvaro
