/*
 * Reads the SDK settings from JSON over a default object and gives access to the registered
 * result. Load only builds and returns a value; it is visible through Instance once the caller has
 * registered it.
 */
#include "game/sdk/SDKSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Resources.h"
#include "engine/text/SettingsFile.h"

namespace pelvaro {
namespace {

using nlohmann::json;

// An absent key keeps the field's present value. A key of the wrong type, null included, throws.
template <class T>
void Read(const json& object, const char* name, T& field) {
  field = object.value(name, field);
}

/// `members` are the names of the enumeration's members, in their order.
template <class Enum>
void ReadChoice(const json& object, const char* name, Enum& field,
                std::initializer_list<std::string_view> members) {
  if (!object.contains(name)) return;
  const auto chosen = object.at(name).get<std::string>();
  const auto found = std::ranges::find(members, chosen);
  // The match is exact: "white" for bannerColor is refused, with the text "white" is no
  // bannerColor.
  if (found == members.end()) throw std::runtime_error("\"" + chosen + "\" is no " + name);
  field = static_cast<Enum>(found - members.begin());
}

void ReadIds(const json& object, IDs& ids) {
  Read(object, "Platform", ids.Platform);
  Read(object, "BundleID", ids.BundleID);
  Read(object, "AdMobAppOpenAdID", ids.AdMobAppOpenAdID);
  Read(object, "AdMobInterstitialAdID", ids.AdMobInterstitialAdID);
  Read(object, "AdMobRewardedVideoAdID", ids.AdMobRewardedVideoAdID);
  Read(object, "BannerAdID", ids.BannerAdID);
  Read(object, "MRECAdID", ids.MRECAdID);
  Read(object, "InterstitialAdID", ids.InterstitialAdID);
  Read(object, "RewardedVideoAdID", ids.RewardedVideoAdID);
  Read(object, "GA_GameKey", ids.GA_GameKey);
  Read(object, "AdjustAppID", ids.AdjustAppID);
}

}  // namespace

// Until settings are registered, a default object in a slot answers. Changes made to that one do
// not carry over to the registered one.
SDKSettings& SDKSettings::Instance() {
  auto* registered = engine::Resources::Find<SDKSettings>(kResourceName);
  return registered ? *registered : engine::Slot<SDKSettings>();
}

SDKSettings SDKSettings::Load(const std::string& path) {
  SDKSettings settings;
  engine::ReadSettingsFile(path, [&](const json& file) {
    Read(file, "version", settings.version);
    Read(file, "buildNumber", settings.buildNumber);
    Read(file, "remoteConfigEnabled", settings.remoteConfigEnabled);
    Read(file, "sdkLogs", settings.sdkLogs);
    Read(file, "deviceConsole", settings.deviceConsole);
    Read(file, "maxMediationDebugger", settings.maxMediationDebugger);
    Read(file, "adMobAdInspector", settings.adMobAdInspector);
    Read(file, "internetRequired", settings.internetRequired);
    Read(file, "useBannerBackgroundColor", settings.useBannerBackgroundColor);
    ReadChoice(file, "bannerColor", settings.bannerColor, {"White", "Black"});
    ReadChoice(file, "bannerPosition", settings.bannerPosition,
               {"TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter", "BottomRight"});
    // This list has three middle places that the banner's lacks, so the same name has another
    // number: "BottomLeft" is 6 here and 3 above. The two cannot share a list.
    ReadChoice(file, "mrecPosition", settings.mrecPosition,
               {"TopLeft", "TopCenter", "TopRight", "Centered", "CenterLeft", "CenterRight", "BottomLeft",
                "BottomCenter", "BottomRight"});
    // An absent "gameIds" becomes an empty object, from which each id keeps its default.
    ReadIds(file.value("gameIds", json::object()), settings.gameIds);
  });
  return settings;
}

}  // namespace pelvaro
