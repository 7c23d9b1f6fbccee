/*
 * Runs the life of a test ad: `Load` marks a unit ready once its answer comes, `Show` uses that
 * readiness up, and `Present` opens the test screen. Each outcome passes through `Raise`, which
 * journals it and then tells the listeners of the unit's kind. Units are kept by name in `_units`,
 * which the delayed answers consult again when they arrive.
 */
#include "platform/local/ads/LocalAdServer.h"

#include <utility>

#include "platform/local/LocalBackend.h"
#include "platform/local/screens/TestAds.h"

namespace pelvaro {

using enum AdEvent::Type;

namespace {

// Indexed by the numeric value of `AdKind`, as `kEventNames` is by that of `AdEvent::Type`; the
// order must follow the enums.
constexpr const char* kFormats[] = {"BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"};
constexpr const char* kEventNames[] = {"loaded",         "load_failed",   "displayed",
                                       "display_failed", "impression",    "paid",
                                       "clicked",        "reward_earned", "hidden"};

}  // namespace

Listening LocalAdServer::Listen(AdKind kind, std::function<void(const AdEvent&)> listener) {
  return _listeners[kind].Add(std::move(listener));
}

void LocalAdServer::Load(AdKind kind, const std::string& unit, std::function<void()> loaded) {
  auto& backend = LocalBackend::Current();
  _units[unit].kind = kind;
  backend.Record(_service, "load", {{"unit", unit}});
  backend.Answer(_service + ".load", [this, unit, loaded](bool succeeded) {
    // The unit may have been forgotten while the answer was pending; going on would make
    // `operator[]` create it again.
    if (!_units.contains(unit)) return;
    // The network is checked when the answer arrives, not when the load was asked for.
    if (!LocalBackend::Current().config.online) return Raise(LoadFailed, unit, "No network");
    if (!succeeded) return Raise(LoadFailed, unit, "No fill");
    // Set before the callbacks, so that `CanShow` is already true inside them.
    _units[unit].ready = true;
    if (loaded) loaded();
    Raise(Loaded, unit);
  });
}

bool LocalAdServer::CanShow(const std::string& unit) const {
  return _units.contains(unit) && _units.at(unit).ready;
}

void LocalAdServer::Show(const std::string& unit, const std::string& placement) {
  _units[unit].placement = placement;
  // One load pays for one show: a second `Show` without a new load finds false here and ends in
  // `DisplayFailed`, even if its script succeeds.
  const bool wasReady = std::exchange(_units[unit].ready, false);
  LocalBackend::Current().Answer(_service + ".show", [this, unit, wasReady](bool succeeded) {
    if (wasReady && succeeded) return Present(unit);
    Raise(DisplayFailed, unit, wasReady ? "The ad could not be shown" : "The ad is not ready");
  });
}

void LocalAdServer::Present(const std::string& unit) {
  // The inner lambda copies `type` and `unit`, because the screen calls it after this method has
  // returned.
  const auto raise = [&](AdEvent::Type type) { return [this, type, unit] { Raise(type, unit); }; };
  ShowTestAd(_units[unit].kind, unit,
             {.clicked = raise(Clicked), .rewardEarned = raise(RewardEarned), .closed = raise(Hidden)});
  for (const auto type : {Displayed, Impression, Paid}) Raise(type, unit);
}

void LocalAdServer::Raise(AdEvent::Type type, const std::string& unit, const std::string& error) {
  auto& backend = LocalBackend::Current();
  const Unit held = _units[unit];
  const AdInfo ad = {.unit = unit,
                     .format = kFormats[static_cast<int>(held.kind)],
                     .network = "Local",
                     .adapter = "LocalAdapter",
                     .placement = held.placement,
                     .networkPlacement = unit,
                     .revenue = backend.config.revenuePerAd[held.kind],
                     .currency = "USD"};
  backend.Record(_service, kEventNames[static_cast<int>(type)],
                 {{"unit", unit}, {"placement", ad.placement}});
  _listeners[held.kind].Raise(
      {.type = type, .ad = ad, .error = error, .rewardType = "reward", .rewardAmount = 1});
}

std::vector<AdUnitStatus> LocalAdServer::Units() const {
  std::vector<AdUnitStatus> units;
  for (const auto& [name, unit] : _units) units.push_back({name, unit.ready});
  return units;
}

}  // namespace pelvaro
