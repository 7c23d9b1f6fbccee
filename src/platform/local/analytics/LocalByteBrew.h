/*
 * Declares the local analytics service, which keeps its start state and its own copy of the remote
 * values between calls.
 */
#pragma once

#include <map>

#include "platform/services/ByteBrew.h"

namespace pelvaro {

/// Serves the remote values of `services.json`, as they stood at the last refresh.
class LocalByteBrew : public ByteBrew {
 public:
  void Start() override;
  bool IsReady() const override;
  void StartPushNotifications() override;
  void RefreshRemoteValues(std::function<void()> updated) override;
  std::string RemoteValue(const std::string& key, const std::string& fallback) const override;
  void CustomEvent(const std::string& name, const EventParams& params) override;
  void ProgressionEvent(ByteBrewProgression status, const std::string& environment,
                        const std::string& stage) override;
  void AdEvent(ByteBrewAdTypes type, const std::string& provider, const std::string& unit,
               double revenue) override;

 private:
  // Set by the first Start and never cleared, whereas the ready flag waits for the backend's
  // callback.
  bool _asked = false;
  bool _ready = false;
  // Empty until a refresh succeeds, so RemoteValue gives the fallback until then.
  std::map<std::string, std::string> _values;
};

}  // namespace pelvaro
