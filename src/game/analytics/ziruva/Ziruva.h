#pragma once

#include <memory>

#include "game/analytics/ziruva/IZiruvaHost.h"

namespace pelvaro {

/// Holds the host of the ad-value tracker.
struct Ziruva {
  /// Throws when given no host.
  static void Init(std::shared_ptr<IZiruvaHost> host);
  static bool HasHost();
  /// Throws when none was registered.
  static IZiruvaHost& Host();
};

}  // namespace pelvaro
