/*
 * Passes one event on to Firebase, ByteBrew, GameAnalytics and Adjust, each behind its own switch
 * and its own guarded call. The static methods reach the state through a single hub component,
 * which is created on demand and kept across scenes. Adjust differs from the rest: it needs a
 * token, found by key in a map for custom events and held in a separate field for ad revenue. The
 * country check and the play time at the end do not use the hub.
 */
#include "game/analytics/UniversalAnalyticsManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/App.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/analytics/CountryCodes.h"
#include "game/sdk/TryService.h"
#include "platform/device/Device.h"
#include "platform/services/Adjust.h"
#include "platform/services/ByteBrew.h"
#include "platform/services/Firebase.h"
#include "platform/services/GameAnalytics.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr const char* kBlockedCountryCode = "CN";

std::string FailureOf(const char* service, const std::string& event) {
  return fmt::format("UniversalAnalyticsManager: {} event {} failed: ", service, event);
}

// Spaces and colons become underscores, as Firebase takes only letters, digits and underscores in
// event names: "Level Start:3" is sent as "Level_Start_3". The failure text keeps the name as the
// caller wrote it.
void SendToFirebase(const std::string& name, const std::string& parameterName, const std::string& value) {
  std::string plainName = name;
  std::ranges::replace_if(
      plainName, [](char letter) { return letter == ' ' || letter == ':'; }, '_');
  EventParams params;
  if (!parameterName.empty()) params.push_back({parameterName, value});
  TryService<Firebase>(FailureOf("Firebase", name),
                       [&](Firebase& firebase) { firebase.LogEvent(plainName, params); });
}

// The value travels under the fixed name "value"; the caller's parameter name does not reach
// ByteBrew.
void SendToByteBrew(const std::string& name, const std::string& value) {
  EventParams params;
  if (!value.empty()) params.push_back({"value", value});
  TryService<ByteBrew>(FailureOf("ByteBrew", name), [&](ByteBrew& byteBrew) {
    if (byteBrew.IsReady()) byteBrew.CustomEvent(name, params);
  });
}

void SendToGameAnalytics(const std::string& name) {
  TryService<GameAnalytics>(FailureOf("GameAnalytics", name),
                            [&](GameAnalytics& analytics) { analytics.DesignEvent(name); });
}

// The revenue is turned into text first, so that every parameter here is a string.
EventParams ParamsOf(const AdRevenueCount& count) {
  const std::string revenue = FormatRoundTrip(count.revenue);
  EventParams params = {
      {"ad revenue", revenue},
      {"revenue", revenue},
      {"currency", count.currency.empty() ? UniversalAnalyticsManager::kDefaultCurrency : count.currency},
      {"ad_platform", count.adPlatform},
      {"ad_source", count.adSource},
      {"ad_unit_name", count.adUnitName},
      {"ad_format", count.adFormat},
      {"ad_placement", count.adPlacement},
      {"revenue_source", count.revenueSource}};
  // `std::get` throws on any other kind, so a parameter added above has to be a string too. Fields
  // left empty are dropped instead of being sent blank.
  std::erase_if(params, [](const EventParam& param) { return std::get<std::string>(param.value).empty(); });
  return params;
}

}  // namespace

UniversalAnalyticsManager& UniversalAnalyticsManager::GetOrCreateInstance() {
  if (Instance()) return *Instance();
  return Scenes::Kept().AddChild("UniversalAnalyticsManager").Add<UniversalAnalyticsManager>();
}

void UniversalAnalyticsManager::OnCreate() {
  // Only the component that claims the instance is carried across scenes; a second one placed in a
  // scene is not.
  if (ClaimInstance()) Scenes::KeepAcrossScenes(Owner());
}

void UniversalAnalyticsManager::OnStart() {
  // Firebase is not started here; its flag just copies the switch. Events logged before this point
  // skip Firebase, and turning the switch on afterwards does not change the flag.
  _firebaseReady = sendFirebaseEvents;
  if (sendGameAnalyticsEvents) {
    TryService<GameAnalytics>("UniversalAnalyticsManager: GameAnalytics initialize failed: ",
                              [](GameAnalytics& analytics) {
                                // GameAnalytics may already have been started elsewhere, and this
                                // keeps it from being started twice.
                                if (!analytics.WasStarted()) analytics.Start();
                              });
  }
  if (sendByteBrewEvents) {
    TryService<ByteBrew>("UniversalAnalyticsManager: ByteBrew initialize failed: ",
                         [](ByteBrew& byteBrew) { byteBrew.Start(); });
  }
}

// Each service is tested by itself, so one that is off does not hold back those after it.
// GameAnalytics receives the bare name, without parameter or value.
void UniversalAnalyticsManager::LogCustomEvent(const std::string& name, const std::string& parameterName,
                                               const std::string& parameterValue,
                                               const std::string& adjustKey) {
  const auto& hub = GetOrCreateInstance();
  if (hub.sendFirebaseEvents && hub._firebaseReady) SendToFirebase(name, parameterName, parameterValue);
  if (hub.sendByteBrewEvents) SendToByteBrew(name, parameterValue);
  if (hub.sendGameAnalyticsEvents) SendToGameAnalytics(name);
  // A blank key means that Adjust is not wanted, so it must not lead to the missing token warning.
  if (hub.sendAdjustEvents && !Trim(adjustKey).empty()) hub.SendToAdjust(adjustKey);
}

void UniversalAnalyticsManager::SendToAdjust(const std::string& key) const {
  const auto token = adjustCustomEventTokenMap.TryGetValue(key);
  if (!token) return Log::Warning("UniversalAnalyticsManager: Missing Adjust event token for key: {}", key);
  TryService<Adjust>(FailureOf("Adjust", key), [&](Adjust& adjust) { adjust.TrackEvent(*token, {}); });
}

void UniversalAnalyticsManager::LogAdjustAdRevenueCount(const AdRevenueCount& count) {
  auto& hub = GetOrCreateInstance();
  if (!hub.sendAdjustEvents) return;
  if (Trim(hub.adjustAdRevenueCountToken).empty()) {
    // The exchange yields false only the first time, so the warning appears once and not for each
    // paid impression.
    if (std::exchange(hub._hasWarnedMissingAdjustAdRevenueCountToken, true)) return;
    return Log::Warning(
        "UniversalAnalyticsManager: Adjust ad revenue count event skipped because its token is missing.");
  }
  TryService<Adjust>(
      "UniversalAnalyticsManager: Adjust ad revenue count event failed: ",
      [&](Adjust& adjust) { adjust.TrackEvent(hub.adjustAdRevenueCountToken, ParamsOf(count)); });
}

std::optional<std::string> UniversalAnalyticsManager::TryGetAdjustEventToken(const std::string& key) {
  return GetOrCreateInstance().adjustCustomEventTokenMap.TryGetValue(key);
}

// A code that is given wins over the device's region, which is asked only for a blank one.
// Trimming and upper-casing make " cn " match, whereas a three-letter code turns into the empty
// text and answers false.
bool UniversalAnalyticsManager::ShouldQuitForBlockedCountry(const std::string& countryCode) {
  std::string code = countryCode;
  if (Trim(code).empty()) {
    TryService<Device>("Unable to resolve fallback country code: ",
                       [&](Device& device) { code = device.Region(); });
  }
  if (ToCountryCode(Trim(code)) != kBlockedCountryCode) return false;
  TryService<Device>("Unable to finish the task: ", [](Device& device) { device.FinishAndRemoveTask(); });
  // Requested after the guarded call, so the app is asked to quit even if finishing the task
  // failed.
  App::Current().RequestQuit();
  return true;
}

// The fraction is cut off, not rounded: 754.6 seconds give "12:34", and 3725 seconds give "62:05".
std::string UniversalAnalyticsManager::GetGamePlayTime() {
  const int seconds = static_cast<int>(Time::Real());
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace pelvaro
