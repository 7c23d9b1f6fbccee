/*
 * Sends analytics events to the local backend and serves remote values from a copy of its
 * configuration. Start only asks, and readiness follows in a callback. Events are sent without
 * looking at either flag.
 */
#include "platform/local/analytics/LocalByteBrew.h"

#include <utility>

#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

constexpr const char* kService = "bytebrew";
// Indexed by the number of the ByteBrewProgression value, so the order must match that enum.
constexpr const char* kStatuses[] = {"Started", "Completed", "Failed"};

}  // namespace

void LocalByteBrew::Start() {
  // Only the first call goes on, even when the service is not ready yet.
  if (std::exchange(_asked, true)) return;
  LocalBackend::Current().Start(kService, [this] { _ready = true; });
}

bool LocalByteBrew::IsReady() const { return _ready; }

void LocalByteBrew::StartPushNotifications() { LocalBackend::Current().Send(kService, "start_push"); }

void LocalByteBrew::RefreshRemoteValues(std::function<void()> updated) {
  LocalBackend::Current().Answer("bytebrew.refresh", [this, updated](bool succeeded) {
    // A failed refresh keeps the previous values and does not call updated.
    if (!succeeded) return;
    // The whole map is replaced, so a key gone from the configuration falls back again.
    _values = LocalBackend::Current().config.remoteValues;
    updated();
  });
}

std::string LocalByteBrew::RemoteValue(const std::string& key, const std::string& fallback) const {
  const auto found = _values.find(key);
  // The fallback is for a missing key only; a value that is present but empty is returned as it
  // is.
  return found == _values.end() ? fallback : found->second;
}

void LocalByteBrew::CustomEvent(const std::string& name, const EventParams& params) {
  LocalBackend::Current().Send(kService, name, params);
}

void LocalByteBrew::ProgressionEvent(ByteBrewProgression status, const std::string& environment,
                                     const std::string& stage) {
  LocalBackend::Current().Send(
      kService, "progression",
      {{"status", kStatuses[static_cast<int>(status)]}, {"environment", environment}, {"stage", stage}});
}

void LocalByteBrew::AdEvent(ByteBrewAdTypes type, const std::string& provider, const std::string& unit,
                            double revenue) {
  LocalBackend::Current().Send(
      kService, "ad",
      {{"type", std::string(NameOf(type))}, {"provider", provider}, {"unit", unit}, {"revenue", revenue}});
}

}  // namespace pelvaro
