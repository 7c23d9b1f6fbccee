/*
 * Finds the player's country and turns it into an ad tier. A lookup uses the country held in the
 * slot and asks the host when that is empty; a usable answer is kept for later calls and also
 * written to storage. The tier is the first whose list contains the code, and a list from the host
 * takes precedence over the built-in one.
 */
#include "game/analytics/ziruva/ZiruvaCountryTier.h"

#include "engine/scene/Slot.h"
#include "engine/storage/Stored.h"
#include "game/analytics/tuning/AdsData.h"
#include "game/analytics/tuning/TiersData.h"
#include "game/analytics/ziruva/Ziruva.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr StoredText kStoredCountry{"Ziruva~Country", ""};

struct Known {
  std::string country;
  std::array<CountrySet, kAutoAdTiers> builtInTiers = TiersData{}.Parsed();
};

std::string FromHost() {
  if (!Ziruva::HasHost()) return "";
  try {
    return Ziruva::Host().GetCountryCode();
  } catch (const std::exception& error) {
    Ziruva::Host().LogWarning(std::string("[Ziruva] Host country lookup failed: ") + error.what());
    return "";
  }
}

const std::string& ResolveCountry() {
  if (Slot<Known>().country.empty()) ZiruvaCountryTier::SetCountryFromMax(FromHost());
  return Slot<Known>().country;
}

bool TierContains(int tier, const std::string& code) {
  // Tiers count from 1 and the built-in array from 0, so tier 3 reads index 2.
  const CountrySet* hosted = Ziruva::HasHost() ? Ziruva::Host().GetTierCountries(tier) : nullptr;
  return (hosted ? *hosted : Slot<Known>().builtInTiers[tier - 1]).contains(code);
}

}  // namespace

int ZiruvaCountryTier::Current() {
  const std::string& code = ResolveCountry();
  if (code.empty()) return 1;
  for (int tier = 1; tier <= kAutoAdTiers; ++tier) {
    if (TierContains(tier, code)) return tier;
  }
  return kRevenueTiers;
}

std::string ZiruvaCountryTier::CurrentCountry() {
  const std::string& code = ResolveCountry();
  return code.empty() ? "??" : code;
}

bool ZiruvaCountryTier::SetCountryFromMax(const std::string& code) {
  const std::string country = ToCountryCode(code);
  if (country.empty()) return false;
  Slot<Known>().country = country;
  // A repeated code causes no write or flush.
  if (kStoredCountry.Get() != country) {
    kStoredCountry.Set(country);
    Store::Current().Flush();
  }
  return true;
}

// The next lookup finds the slot empty and asks the host again; the stored copy stays.
void ZiruvaCountryTier::BeginMaxCountryResolution() { Slot<Known>().country.clear(); }

}  // namespace pelvaro
