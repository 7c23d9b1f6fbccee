/*
 * Fills the legacy ad settings from a JSON file in the config folder, starting from the defaults
 * of the struct.
 */
#include "game/ads/legacy/LegacyAdSettings.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Paths.h"
#include "engine/text/SettingsFile.h"

namespace pelvaro {

// The field names double as the JSON keys, so renaming a field renames its key. A key absent from
// the file leaves that field at its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LegacyAdSettings, maxSdkKey, maxBanner, maxInterstitial,
                                                maxRewarded, maxAppOpen, adMobBanner, adMobInterstitial,
                                                adMobRewarded, adMobAppOpen, adMobTestInterstitial,
                                                adMobTestRewarded, useAdMobTestUnits, openMaxDebugger,
                                                openAdInspector)

LegacyAdSettings LegacyAdSettings::Load() {
  LegacyAdSettings settings;
  engine::ReadSettingsFile(engine::Paths::Current().config + "/legacy_ads.json",
                           [&](const nlohmann::json& file) { settings = file; });
  return settings;
}

}  // namespace pelvaro
