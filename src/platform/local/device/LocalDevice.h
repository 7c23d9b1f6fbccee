/*
 * Declares a device without state of its own, whose connection, region and API level come from the
 * local configuration.
 */
#pragma once

#include "platform/device/Device.h"

namespace pelvaro {

/// The phone that `services.json` describes.
class LocalDevice : public Device {
 public:
  bool IsOnline() const override;
  std::string Region() const override;
  std::optional<int> AndroidApiLevel() const override;
  std::string UniqueId() const override;
  void FinishAndRemoveTask() override;
};

}  // namespace pelvaro
