/*
 * Reads the ad settings and country tier lists from ByteBrew's remote values and hands them to
 * AdTuning. The ad settings are layered: AdsData defaults first, then the JSON record, then keys
 * that each carry a single value, so the last of these wins. Bad ad data falls back to defaults,
 * whereas bad tier lists are not applied at all. Nothing here makes values effective; the caller
 * must resolve them afterwards.
 */
#include "game/analytics/tuning/RemoteTuning.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/text/Parse.h"
#include "game/analytics/JsonMembers.h"
#include "game/analytics/tuning/AdTuning.h"
#include "game/sdk/SDKLogs.h"
#include "platform/services/ByteBrew.h"

namespace pelvaro {

using namespace engine;

using nlohmann::json;

namespace {

// A cheap test that turns away blank text, "0" and arrays before any parsing. It does not prove
// that the JSON is valid.
bool LooksLikeRecord(const std::string& text) { return Trim(text).starts_with('{'); }

/// The whole numbers that a remote key of the same name may override.
std::map<std::string, int*> SingleIntegers(AdsData& data) {
  // The names serve both as members of the JSON record and as remote keys of their own, so an
  // entry added here is read from both places. The pointers lead into the caller's data and must
  // not outlive it.
  std::map<std::string, int*> fields = {{"can_show_interstitial", &data.can_show_interstitial},
                                        {"interstitial_first_level", &data.interstitial_first_level},
                                        {"ziruva_ad_count_threshold", &data.ziruva_ad_count_threshold}};
  const auto addTiers = [&](const char* prefix, AdsData::PerTier& values) {
    for (int tier = 1; int& value : values) fields[TierKey(prefix, tier++)] = &value;
  };
  addTiers("interstitial_firstSession_first_delay", data.interstitial_firstSession_first_delay);
  addTiers("interstitial_first_delay", data.interstitial_first_delay);
  addTiers("interstitial_frequency", data.interstitial_frequency);
  addTiers("inter_pause_after_RV", data.inter_pause_after_RV);
  addTiers("interstitial_at_panelsclose", data.interstitial_at_panelsclose);
  return fields;
}

std::string RevenueKey(int tier) { return TierKey("ziruva_ad_revenue", tier); }

AdsData ReadRecord(const json& record) {
  AdsData data;
  for (const auto& [name, field] : SingleIntegers(data)) ReadMember(record, name, *field);
  for (int tier = 1; std::string & text : data.ziruva_ad_revenue)
    ReadMember(record, RevenueKey(tier++), text);
  ReadMember(record, "can_show_banner", data.can_show_banner);
  ReadMember(record, "can_show_app_open_ads", data.can_show_app_open_ads);
  ReadMember(record, "rv_admob_only", data.rv_admob_only);
  ReadMember(record, "gameplay_buttons_ad", data.gameplay_buttons_ad);
  ReadMember(record, "interstitial_first_delay", data.untieredFirstDelay);
  return data;
}

/// The record may stand alone, or be wrapped as the member "defaultValues".
AdsData ParseAdsData(const std::string& text) {
  if (!LooksLikeRecord(text)) return {};
  try {
    const json root = json::parse(text);
    // The name is searched for in the raw text, so it selects the wrapped form wherever it
    // appears. If the root then has no such object, the defaults are returned.
    const json* record =
        text.find("defaultValues") == std::string::npos ? &root : FindObject(root, "defaultValues");
    return record ? ReadRecord(*record) : AdsData{};
  } catch (const std::exception& error) {
    // An exception gives up the whole record, including members that were already read.
    SDKLogs::ShowWarning("[ByteBrew] ads_data parse failed; preserving safe defaults. {}", error.what());
    return {};
  }
}

// Returns nothing on failure rather than default lists, so that GetTiersData can leave the lists
// in use untouched.
std::optional<TiersData> ParseTiers(const std::string& text) {
  try {
    const json record = json::parse(text);
    TiersData tiers;
    ReadMember(record, "T1", tiers.T1);
    ReadMember(record, "T2", tiers.T2);
    ReadMember(record, "T3", tiers.T3);
    return tiers;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void RemoteTuning::GetAllData() const {
  const std::string text = GetRemoteConfigForFirstAvailableKey({"Ads_Data", "ads_data"});
  AdsData data = ParseAdsData(text);
  // Must come between parsing and applying, so that single keys override the record. If the record
  // gives 75 for "interstitial_frequency_T2" and the single key gives 0, the 0 wins here and
  // AdTuning then stores its default of 90.
  ApplyOptionalAutoAdScalars(data);
  AdTuning::ApplyAdsData(data);
  // ApplyRemoteValues reads the tier lists after this, so the country counts logged here are those
  // applied earlier in the run, or -1.
  AdTuning::LogZiruvaConfigSummary("remote");
  SDKLogs::ShowMessage("Vesko ByteBrew Ads Values are => interstitial First Delay Is : {}",
                       data.untieredFirstDelay);
  SDKLogs::ShowMessage("Vesko ByteBrew ads data value is {}", text);
}

// Both early returns skip the apply step, so lists applied earlier in the run stay in force. Past
// them, ZiruvaTierCountries(1) cannot be null, because lists have just been applied.
void RemoteTuning::GetTiersData() const {
  const std::string text = GetRemoteConfigForFirstAvailableKey({"Tiers", "tiers"});
  if (!LooksLikeRecord(text)) {
    return SDKLogs::ShowWarning(
        "[Ziruva] 'tiers' remote config missing or malformed -- keeping built-in tier lists.");
  }
  const auto tiers = ParseTiers(text);
  if (!tiers)
    return SDKLogs::ShowWarning(
        "[Ziruva] 'tiers' remote config parse failed -- keeping built-in tier lists.");
  AdTuning::ApplyZiruvaTierCountries(*tiers);
  SDKLogs::ShowMessage("Vesko ByteBrew Tiers Values are => T1 Countries: {}",
                       AdTuning::ZiruvaTierCountries(1)->size());
  SDKLogs::ShowMessage("Vesko ByteBrew tiers data value is {}", text);
}

void RemoteTuning::LogEconomyData() const {
  Log::Info("Vesko ByteBrew economy data value is {}", _byteBrew.RemoteValue("economy_data", "0"));
}

// Keys are tried in the order given. A value that is blank or exactly "0" counts as not set, and
// the search moves on to the next key.
std::string RemoteTuning::GetRemoteConfigForFirstAvailableKey(std::initializer_list<const char*> keys) const {
  for (const char* key : keys) {
    std::string value = _byteBrew.RemoteValue(key, "");
    if (!Trim(value).empty() && value != "0") return value;
  }
  return "";
}

// A number that is missing or cannot be parsed keeps the field as the record left it. Revenue
// texts are taken over unchecked, as AdTuning validates them when it stores them.
void RemoteTuning::ApplyOptionalAutoAdScalars(AdsData& data) const {
  for (const auto& [key, field] : SingleIntegers(data))
    *field = ParseInt(SingleValue(key).value_or("")).value_or(*field);
  for (int tier = 1; std::string & text : data.ziruva_ad_revenue)
    text = SingleValue(RevenueKey(tier++)).value_or(text);
}

// Strips the quotes around a value, so "45" in quotes reads as 45. Only a blank value gives
// nullopt; one made up of nothing but quotes gives an empty string, which for a revenue key
// replaces the record's text.
std::optional<std::string> RemoteTuning::SingleValue(const std::string& key) const {
  const std::string raw = _byteBrew.RemoteValue(key, "");
  std::string_view value = Trim(raw);
  if (value.empty()) return std::nullopt;
  while (value.starts_with('"')) value.remove_prefix(1);
  while (value.ends_with('"')) value.remove_suffix(1);
  // The view points into the local raw, so the result has to be a copy.
  return std::string(value);
}

}  // namespace pelvaro
