/*
 * Turns `services.json` into a `ServicesConfig`. The constructor fills `calls` with every known
 * call, and `Load` then lays the file's sections over those defaults. Names of calls, outcomes and
 * ad kinds are checked against fixed tables, so a misspelt one throws instead of being ignored.
 */
#include "platform/local/ServicesConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/text/SettingsFile.h"

namespace pelvaro {
namespace {

using nlohmann::json;

// The complete set of call names. `LocalBackend` looks scripts up with `at`, so a new call has to
// be added here, or both the lookup and a script for it in the file will throw.
constexpr const char* kCalls[] = {
    "max.start",           "max.load",           "max.show",         "max.consent",
    "admob.start",         "admob.load",         "admob.show",       "admob.inspector",
    "firebase.start",      "firebase.fetch",     "firebase.send",    "adjust.start",
    "adjust.send",         "bytebrew.start",     "bytebrew.refresh", "bytebrew.send",
    "gameanalytics.start", "gameanalytics.send", "facebook.start",   "facebook.send",
    "review.prepare"};

// Returns a reference into `known`: `ReadCalls` assigns through it to replace a script, while the
// enum tables are only read.
template <class T>
T& Named(std::map<std::string, T>& known, const std::string& name, const char* what) {
  const auto found = known.find(name);
  if (found == known.end()) throw std::runtime_error(std::string("unknown ") + what + " \"" + name + "\"");
  return found->second;
}

void ReadDevice(const json& device, ServicesConfig& config) {
  config.online = device.value("online", config.online);
  config.region = device.value("region", config.region);
  config.notificationPermission = device.value("notificationPermission", config.notificationPermission);
  // A missing key and an explicit null both end here as null and leave the level unset.
  if (const json level = device.value("androidApiLevel", json()); !level.is_null()) {
    config.androidApiLevel = level.get<int>();
  }
}

void ReadRemoteValues(const json& values, ServicesConfig& config) {
  for (const auto& [key, value] : values.items()) {
    // Strings are taken without their quotes, other values as JSON text: "a" gives a, 3 gives 3
    // and true gives true.
    config.remoteValues[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
}

void ReadRevenue(const json& revenue, ServicesConfig& config) {
  std::map<std::string, AdKind> kinds = {{"banner", AdKind::Banner},
                                         {"mrec", AdKind::MRec},
                                         {"interstitial", AdKind::Interstitial},
                                         {"rewarded", AdKind::Rewarded},
                                         {"appOpen", AdKind::AppOpen}};
  for (const auto& [name, dollars] : revenue.items()) {
    config.revenuePerAd[Named(kinds, name, "ad kind")] = dollars.get<double>();
  }
}

void ReadCalls(const json& calls, ServicesConfig& config) {
  using enum CallScript::Outcome;
  std::map<std::string, CallScript::Outcome> outcomes = {
      {"succeed", Succeed}, {"fail", Fail}, {"never", Never}};
  for (const auto& [name, script] : calls.items()) {
    // Fields left out fall back to no delay and success: {"max.load": {"delay": 2}} succeeds after
    // two seconds.
    Named(config.calls, name, "call") = {script.value("delay", 0.0f),
                                         Named(outcomes, script.value("outcome", "succeed"), "outcome")};
  }
}

}  // namespace

ServicesConfig::ServicesConfig() {
  for (const char* call : kCalls) calls[call] = {};
}

ServicesConfig ServicesConfig::Load(const std::string& path) {
  // Starts from fresh defaults rather than the config in use, so a key deleted from the file
  // returns to its default on rereading, and a throw leaves the caller's config untouched.
  ServicesConfig config;
  engine::ReadSettingsFile(path, [&](const json& file) {
    config.country = file.value("country", config.country);
    config.gdprRegion = file.value("gdprRegion", config.gdprRegion);
    ReadDevice(file.value("device", json::object()), config);
    ReadRemoteValues(file.value("remoteValues", json::object()), config);
    ReadRevenue(file.value("revenuePerAd", json::object()), config);
    ReadCalls(file.value("calls", json::object()), config);
  });
  return config;
}

}  // namespace pelvaro
