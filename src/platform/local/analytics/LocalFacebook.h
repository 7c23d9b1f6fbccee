/*
 * Declares a stateless local version of the Facebook service, in which the caller alone learns
 * when the start is done.
 */
#pragma once

#include "platform/services/Facebook.h"

namespace pelvaro {

class LocalFacebook : public Facebook {
 public:
  void Start(std::function<void()> started) override;
  void ActivateApp() override;
  void SetAutomaticEvents(bool enabled) override;
  void EnableAdvertiserTracking() override;
  void LogEvent(const std::string& name, const EventParams& params) override;
};

}  // namespace pelvaro
