#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/AdNetwork.h"

namespace pelvaro {

/// How one call of a local service turns out.
struct CallScript {
  enum class Outcome { Succeed, Fail, Never };

  float delay = 0;  ///< Real seconds until the answer, which comes on a later frame at the soonest.
  Outcome outcome = Outcome::Succeed;
};

/// The contents of `services.json`. The services read it at every call, so a test may change it as it plays.
struct ServicesConfig {
  /// What the file leaves out keeps its default. Throws an error naming the file when it cannot be
  /// understood.
  static ServicesConfig Load(const std::string& path);

  ServicesConfig();

  bool online = true;
  std::string region = "US";
  std::optional<int> androidApiLevel;
  bool notificationPermission = false;

  std::string country = "US";
  bool gdprRegion = false;
  std::map<std::string, std::string> remoteValues;
  std::map<AdKind, double> revenuePerAd;
  /// By "service.call", such as "max.load".
  std::map<std::string, CallScript> calls;
};

}  // namespace pelvaro
