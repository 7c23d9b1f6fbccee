#pragma once

#include <string>

#include "engine/storage/Stored.h"
#include "game/analytics/CountryCodes.h"
#include "game/analytics/tuning/AdsData.h"
#include "game/analytics/tuning/TiersData.h"

namespace pelvaro {

/// The values that tune the ads. They live in the store, so they can be read before any remote value has
/// arrived. Each timing is kept for every country tier, and once more as the effective value for the player.
class AdTuning {
 public:
  static constexpr engine::StoredInt Can_Show_Interstitial{"can_show_interstitial", 1};
  static constexpr engine::StoredInt Can_Show_Banner{"can_show_banner", 0};
  /// Only exactly 0 forbids them.
  static constexpr engine::StoredFloat Can_Show_App_Open_Ads{"can_show_app_open_ads", 1};
  static constexpr engine::StoredInt RV_adMob_Only{"rv_admob_only", 1};
  static constexpr engine::StoredInt Gameplay_Buttons_Ad{"gameplay_buttons_ad", 1};
  /// The key without the prefix is a tunable's.
  static constexpr engine::StoredInt Interstitial_First_Level{"remote_interstitial_first_level", 0};

  // The effective values, in seconds. They are floats: the ints of the same names are tunables.
  static constexpr engine::StoredFloat Interstitial_FirstSession_First_Delay{
      "interstitial_firstSession_first_delay", 420};
  static constexpr engine::StoredFloat Interstitial_First_Delay{"interstitial_first_delay", 120};
  static constexpr engine::StoredFloat Interstitial_Frequency{"interstitial_frequency", 90};
  static constexpr engine::StoredFloat Inter_Pause_After_RV{"inter_pause_after_RV", 120};
  static constexpr engine::StoredInt Interstitial_At_PanelsClose{"interstitial_at_panelsclose", 1};

  /// The player's country tier, with tier 4 counting as 3.
  static int CurrentAutoAdTier();
  // The timings are always above 0.
  static float FirstSessionDelayForTier(int tier);
  static float FirstDelayForTier(int tier);
  static float InterstitialFrequencyForTier(int tier);
  static float RewardedPauseForTier(int tier);
  static int PanelCloseInterstitialForTier(int tier);

  static int Ziruva_Ad_Count_Threshold();
  static float ZiruvaAdRevenueThreshold(int tier);
  /// Null for tier 4, and for every tier until lists have been applied in this run.
  static const CountrySet* ZiruvaTierCountries(int tier);

  /// An unusable value is stored as its default.
  static void ApplyAdsData(const AdsData& data);
  static void ApplyZiruvaTierCountries(const TiersData& tiers);

  // `source` names the occasion in the log.
  static void ResolveEffectiveAutoAdValues(const std::string& source);
  static void ResolveEffectivePanelCloseInterstitial(const std::string& source);
  static void ApplyUnresolvedTierOneValues(const std::string& source);
  static void LogZiruvaConfigSummary(const std::string& source);
};

}  // namespace pelvaro
