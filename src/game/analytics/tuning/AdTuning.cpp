/*
 * Keeps the ad settings in the store and picks from them the values that apply to the player's
 * country tier. ApplyAdsData writes one value per tier, with unusable timings and thresholds
 * replaced by defaults; the Resolve methods then copy the current tier's values to the effective
 * keys. Applying new data therefore changes no effective timing until a Resolve call follows. The
 * country lists are the exception to storage: they sit in a Slot and not in the store.
 */
#include "game/analytics/tuning/AdTuning.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Slot.h"
#include "engine/text/Parse.h"
#include "game/analytics/ziruva/ZiruvaCountryTier.h"
#include "game/sdk/SDKLogs.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr StoredInt kCountThreshold{"ziruva_ad_count_threshold", 10};
constexpr int kDefaultCountThreshold = 10;
constexpr int kPanelCloseInterstitialDefaults[kAutoAdTiers] = {1, 0, 1};
constexpr float kZiruvaRevenueDefaults[kRevenueTiers] = {0.20f, 0.08f, 0.03f, 0.01f};

/// One timing of the cadence, in all its tiers.
struct Timing {
  // Any tier number is accepted: 0 reads as tier 1 and 4 as tier 3. The stored default is 0, so a
  // timing that was never written falls through to safetyDefaults, as does a stored value of 0 or
  // less.
  float ForTier(int tier) const {
    tier = std::clamp(tier, 1, kAutoAdTiers);
    const float stored = Stored(tier).Get();
    return stored > 0 ? stored : safetyDefaults[tier - 1];
  }

  // Replaces an unusable value instead of skipping it, so an older stored timing does not survive.
  // For kFrequency, an incoming {100, 0, -5} is stored as 100, 90 and 60.
  void Keep(const AdsData& data) const {
    for (int tier = 1; tier <= kAutoAdTiers; ++tier) {
      const int seconds = (data.*configured)[tier - 1];
      Stored(tier).Set(seconds > 0 ? static_cast<float>(seconds) : safetyDefaults[tier - 1]);
    }
  }

  // The tier keys derive from the effective key, so "interstitial_frequency" holds the effective
  // value and "interstitial_frequency_T2" that of tier 2. Renaming the effective key renames all
  // three.
  StoredFloat Stored(int tier) const { return {TierKey(std::string(effective.Key()), tier), 0}; }

  const StoredFloat& effective;
  AdsData::PerTier AdsData::*configured;
  float safetyDefaults[kAutoAdTiers];
};

constexpr Timing kFirstSessionDelay{AdTuning::Interstitial_FirstSession_First_Delay,
                                    &AdsData::interstitial_firstSession_first_delay,
                                    {420, 240, 120}};
constexpr Timing kFirstDelay{
    AdTuning::Interstitial_First_Delay, &AdsData::interstitial_first_delay, {300, 180, 90}};
constexpr Timing kFrequency{
    AdTuning::Interstitial_Frequency, &AdsData::interstitial_frequency, {120, 90, 60}};
constexpr Timing kRewardedPause{
    AdTuning::Inter_Pause_After_RV, &AdsData::inter_pause_after_RV, {120, 90, 60}};
// Both ApplyAdsData and MakeTimingsEffective go through this list. A Timing left out of it would
// be neither stored nor made effective.
constexpr const Timing* kTimings[] = {&kFirstSessionDelay, &kFirstDelay, &kFrequency, &kRewardedPause};

struct AppliedTiers {
  std::optional<std::array<CountrySet, kAutoAdTiers>> countries;
};

// The tier must already be within 1 to 3, since it indexes the defaults. Here 0 is a real setting,
// meaning off, so unlike the timings a stored 0 is not replaced.
StoredInt PanelCloseFlag(int tier) {
  return {TierKey("interstitial_at_panelsclose", tier), kPanelCloseInterstitialDefaults[tier - 1]};
}

StoredFloat RevenueThreshold(int tier) { return {TierKey("ziruva_ad_revenue", tier), 0}; }

// Text that is no number, or is not above zero, becomes the tier's default: "abc" for tier 2 is
// stored as 0.08. The warning shows both the text and the replacement.
void KeepRevenueThreshold(int tier, const std::string& text) {
  float dollars = ParseFloat(text).value_or(0);
  if (dollars <= 0) {
    dollars = kZiruvaRevenueDefaults[tier - 1];
    Log::Warning("[Ziruva] T{} threshold '{}' unusable, using {:.4f}", tier, text, dollars);
  }
  RevenueThreshold(tier).Set(dollars);
}

void MakeTimingsEffective(int tier) {
  for (const Timing* timing : kTimings) timing->effective.Set(timing->ForTier(tier));
}

}  // namespace

int AdTuning::CurrentAutoAdTier() { return std::min(ZiruvaCountryTier::Current(), kAutoAdTiers); }

float AdTuning::FirstSessionDelayForTier(int tier) { return kFirstSessionDelay.ForTier(tier); }
float AdTuning::FirstDelayForTier(int tier) { return kFirstDelay.ForTier(tier); }
float AdTuning::InterstitialFrequencyForTier(int tier) { return kFrequency.ForTier(tier); }
float AdTuning::RewardedPauseForTier(int tier) { return kRewardedPause.ForTier(tier); }

int AdTuning::PanelCloseInterstitialForTier(int tier) {
  return PanelCloseFlag(std::clamp(tier, 1, kAutoAdTiers)).Get();
}

int AdTuning::Ziruva_Ad_Count_Threshold() {
  const int stored = kCountThreshold.Get();
  return stored > 0 ? stored : kDefaultCountThreshold;
}

float AdTuning::ZiruvaAdRevenueThreshold(int tier) {
  tier = std::clamp(tier, 1, kRevenueTiers);
  const float stored = RevenueThreshold(tier).Get();
  return stored > 0 ? stored : kZiruvaRevenueDefaults[tier - 1];
}

// The pointer looks into the slot, so applying new lists changes what it shows. The check that
// lists exist must come before the indexing, as the optional starts out empty.
const CountrySet* AdTuning::ZiruvaTierCountries(int tier) {
  const auto& countries = Slot<AppliedTiers>().countries;
  return countries && tier >= 1 && tier <= kAutoAdTiers ? &(*countries)[tier - 1] : nullptr;
}

// Stores the per-tier values only; the effective ones keep their old contents until the Resolve
// methods run. The single flush at the end covers all the writes above it.
void AdTuning::ApplyAdsData(const AdsData& data) {
  Can_Show_Interstitial.Set(data.can_show_interstitial);
  Can_Show_Banner.Set(data.can_show_banner);
  Can_Show_App_Open_Ads.Set(static_cast<float>(data.can_show_app_open_ads));
  RV_adMob_Only.Set(data.rv_admob_only ? 1 : 0);
  Gameplay_Buttons_Ad.Set(data.gameplay_buttons_ad ? 1 : 0);
  Interstitial_First_Level.Set(std::max(data.interstitial_first_level, 0));
  kCountThreshold.Set(data.ziruva_ad_count_threshold > 0 ? data.ziruva_ad_count_threshold
                                                         : kDefaultCountThreshold);
  for (int tier = 1; tier <= kRevenueTiers; ++tier)
    KeepRevenueThreshold(tier, data.ziruva_ad_revenue[tier - 1]);
  for (const Timing* timing : kTimings) timing->Keep(data);
  for (int tier = 1; tier <= kAutoAdTiers; ++tier)
    PanelCloseFlag(tier).Set(data.interstitial_at_panelsclose[tier - 1]);
  Store::Current().Flush();
}

void AdTuning::ApplyZiruvaTierCountries(const TiersData& tiers) {
  Slot<AppliedTiers>().countries = tiers.Parsed();
}

// Reads the tiers from the store, so ApplyAdsData must run first for new remote values to count. A
// player in tier 4 gets the tier 3 timings, while the log shows both tier numbers.
void AdTuning::ResolveEffectiveAutoAdValues(const std::string& source) {
  MakeTimingsEffective(CurrentAutoAdTier());
  Store::Current().Flush();
  SDKLogs::ShowMessage(
      "[Auto Ad] source={} | country={} | ziruvaTier=T{}, autoAdTier=T{} | firstSessionDelay={}, "
      "firstDelay={}, "
      "frequency={}, rewardedPause={} | (T1={}, T2={}, T3/unlisted={})",
      source, ZiruvaCountryTier::CurrentCountry(), ZiruvaCountryTier::Current(), CurrentAutoAdTier(),
      Interstitial_FirstSession_First_Delay.Get(), Interstitial_First_Delay.Get(),
      Interstitial_Frequency.Get(), Inter_Pause_After_RV.Get(), kFrequency.ForTier(1), kFrequency.ForTier(2),
      kFrequency.ForTier(3));
}

void AdTuning::ResolveEffectivePanelCloseInterstitial(const std::string& source) {
  Interstitial_At_PanelsClose.Set(PanelCloseInterstitialForTier(CurrentAutoAdTier()));
  Store::Current().Flush();
  SDKLogs::ShowMessage(
      "[Interstitial at panel close] source={} | country={} | ziruvaTier=T{}, autoAdTier=T{}, enabled={}",
      source, ZiruvaCountryTier::CurrentCountry(), ZiruvaCountryTier::Current(), CurrentAutoAdTier(),
      Interstitial_At_PanelsClose.Get());
}

// Uses whatever tier 1 values are stored, which may come from an earlier launch, and the defaults
// otherwise. It does not flush; that is left to the caller.
void AdTuning::ApplyUnresolvedTierOneValues(const std::string& source) {
  MakeTimingsEffective(1);
  Interstitial_At_PanelsClose.Set(PanelCloseInterstitialForTier(1));
  Log::Info("[Auto Ad] {}: MAX country pending, using T1 timing controls.", source);
}

void AdTuning::LogZiruvaConfigSummary(const std::string& source) {
  std::string tiers;
  for (int tier = 1; tier <= kAutoAdTiers; ++tier) {
    const CountrySet* countries = ZiruvaTierCountries(tier);
    // A count of -1 means that no lists have been applied in this run, which keeps it apart from a
    // list that is empty (0).
    tiers += fmt::format("T{}=${:.4f} ({} countries) | ", tier, ZiruvaAdRevenueThreshold(tier),
                         countries ? std::ssize(*countries) : -1);
  }
  SDKLogs::ShowMessage("[Ziruva Config] source={} | count_threshold={} | {}T4=${:.4f} (fallback)", source,
                       Ziruva_Ad_Count_Threshold(), tiers, ZiruvaAdRevenueThreshold(kRevenueTiers));
}

}  // namespace pelvaro
