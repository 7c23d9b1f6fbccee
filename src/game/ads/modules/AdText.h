#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/services/AdNetwork.h"

namespace pelvaro {

/// An ad as the logs describe it.
inline std::string Describe(const AdInfo& ad) {
  return fmt::format("[unit: {}, format: {}, network: {}, placement: {}, revenue: {}]", ad.unit, ad.format,
                     ad.network, ad.placement, ad.revenue);
}

/// What an ad paid, in millionths of its currency: "5000 USD".
inline std::string DescribeValue(const AdInfo& ad) {
  constexpr double kMicros = 1e6;
  return fmt::format("{} {}", std::llround(ad.revenue * kMicros), ad.currency);
}

}  // namespace pelvaro
