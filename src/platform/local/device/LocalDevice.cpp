/*
 * Answers questions about the device from the backend's current configuration, read afresh at each
 * call, so a change there shows at once. The identifier is fixed, and finishing the task is just
 * journalled.
 */
#include "platform/local/device/LocalDevice.h"

#include "platform/local/LocalBackend.h"

namespace pelvaro {

bool LocalDevice::IsOnline() const { return LocalBackend::Current().config.online; }

std::string LocalDevice::Region() const { return LocalBackend::Current().config.region; }

std::optional<int> LocalDevice::AndroidApiLevel() const {
  return LocalBackend::Current().config.androidApiLevel;
}

std::string LocalDevice::UniqueId() const { return "local-device"; }

void LocalDevice::FinishAndRemoveTask() { LocalBackend::Current().Record("device", "finish_task"); }

}  // namespace pelvaro
