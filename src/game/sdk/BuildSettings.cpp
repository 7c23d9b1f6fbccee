/*
 * Loads both configuration files into shared objects. The SDK settings are registered as the
 * resource that SDKSettings::Instance looks up, so code that asks for them earlier gets plain
 * defaults; the build settings are written into the one slot that Instance returns.
 */
#include "game/sdk/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/text/SettingsFile.h"
#include "game/sdk/SDKSettings.h"

namespace pelvaro {

BuildSettings& BuildSettings::Instance() { return engine::Slot<BuildSettings>(); }

void LoadSettings() {
  const std::string& folder = engine::Paths::Current().config;
  engine::Resources::Register(SDKSettings::kResourceName, SDKSettings::Load(folder + "/SDKSettings.json"));
  engine::ReadSettingsFile(folder + "/build.json", [](const nlohmann::json& file) {
    auto& build = BuildSettings::Instance();
    // The current value serves as the default, so a key that is absent changes nothing.
    build.isDebugBuild = file.value("isDebugBuild", build.isDebugBuild);
    build.termsPage = file.value("termsPage", build.termsPage);
    build.privacyPage = file.value("privacyPage", build.privacyPage);
    build.storePage = file.value("storePage", build.storePage);
    build.adjustAdRevenueCountToken =
        file.value("adjustAdRevenueCountToken", build.adjustAdRevenueCountToken);
    // A map in the file takes the place of the whole current map; rows are not merged here.
    build.adjustEventTokens = file.value("adjustEventTokens", build.adjustEventTokens);
  });
}

}  // namespace pelvaro
