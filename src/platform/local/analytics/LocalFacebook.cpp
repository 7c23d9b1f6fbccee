/*
 * Passes start-up and each event to the local backend under one service name. It keeps no state,
 * so nothing here holds back an event sent before the start has completed.
 */
#include "platform/local/analytics/LocalFacebook.h"

#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

constexpr const char* kService = "facebook";

}  // namespace

void LocalFacebook::Start(std::function<void()> started) {
  LocalBackend::Current().Start(kService, std::move(started));
}

void LocalFacebook::ActivateApp() { LocalBackend::Current().Send(kService, "activate_app"); }

void LocalFacebook::SetAutomaticEvents(bool enabled) {
  // The switch is sent as the number 1 or 0.
  LocalBackend::Current().Send(kService, "automatic_events", {{"enabled", enabled ? 1 : 0}});
}

void LocalFacebook::EnableAdvertiserTracking() {
  LocalBackend::Current().Send(kService, "advertiser_tracking");
}

void LocalFacebook::LogEvent(const std::string& name, const EventParams& params) {
  LocalBackend::Current().Send(kService, name, params);
}

}  // namespace pelvaro
