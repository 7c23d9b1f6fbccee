#pragma once

#include <array>
#include <string>

namespace pelvaro {

inline constexpr int kAutoAdTiers = 3;
inline constexpr int kRevenueTiers = 4;

/// The remote record that tunes the ads. Timings are seconds. An array holds one value for each country tier;
/// the remote names of its entries end in "_T1", "_T2" and so on.
struct AdsData {
  using PerTier = std::array<int, kAutoAdTiers>;

  int can_show_interstitial = 1;
  int can_show_banner = 1;
  int can_show_app_open_ads = 1;
  bool rv_admob_only = true;
  bool gameplay_buttons_ad = false;
  int interstitial_first_level = 0;
  /// Only logged: the cadence goes by the tiers.
  int untieredFirstDelay = 120;

  PerTier interstitial_firstSession_first_delay = {420, 240, 120};
  PerTier interstitial_first_delay = {300, 180, 90};
  PerTier interstitial_frequency = {120, 90, 60};
  PerTier inter_pause_after_RV = {120, 90, 60};
  PerTier interstitial_at_panelsclose = {0, 0, 1};

  int ziruva_ad_count_threshold = 10;
  /// US dollars, as decimal text.
  std::array<std::string, kRevenueTiers> ziruva_ad_revenue = {".20", ".08", ".03", ".01"};
};

/// "interstitial_frequency" and tier 2 give "interstitial_frequency_T2".
inline std::string TierKey(const std::string& prefix, int tier) {
  return prefix + "_T" + std::to_string(tier);
}

}  // namespace pelvaro
