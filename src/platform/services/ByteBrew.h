#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/EventParams.h"

namespace pelvaro {

enum class ByteBrewAdTypes { Interstitial, Reward, Banner };
enum class ByteBrewProgression { Started, Completed, Failed };

constexpr std::string_view NameOf(ByteBrewAdTypes type) {
  switch (type) {
    case ByteBrewAdTypes::Interstitial: return "Interstitial";
    case ByteBrewAdTypes::Reward: return "Reward";
    case ByteBrewAdTypes::Banner: return "Banner";
  }
  return "";
}

/// Game events, and the remote values that tune the ads.
class ByteBrew {
 public:
  virtual ~ByteBrew() = default;

  /// Asking again while it starts, or once it has, does nothing.
  virtual void Start() = 0;
  virtual bool IsReady() const = 0;
  virtual void StartPushNotifications() = 0;

  /// Answers on the main thread once the values are new, and never when they cannot be had.
  virtual void RefreshRemoteValues(std::function<void()> updated) = 0;
  virtual std::string RemoteValue(const std::string& key, const std::string& fallback) const = 0;

  virtual void CustomEvent(const std::string& name, const EventParams& params) = 0;
  virtual void ProgressionEvent(ByteBrewProgression status, const std::string& environment,
                                const std::string& stage) = 0;
  virtual void AdEvent(ByteBrewAdTypes type, const std::string& provider, const std::string& unit,
                       double revenue) = 0;
};

}  // namespace pelvaro
