#pragma once

#include "platform/services/AdNetwork.h"

namespace pelvaro {

/// An ad network's own tracker of revenue, which only the legacy ad layer feeds.
class RevenueTracker {
 public:
  virtual ~RevenueTracker() = default;

  /// Reports a paid impression together with the attribution service's id of this player.
  virtual void Track(const AdInfo& impression) = 0;
};

}  // namespace pelvaro
