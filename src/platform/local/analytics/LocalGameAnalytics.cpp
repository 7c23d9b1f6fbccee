/*
 * Sends design, ad and progression events to the local backend, with enum values turned into
 * words. Two flags follow the start: one is set as soon as Start is called and lets events
 * through, the other waits for the backend's callback and is only reported.
 */
#include "platform/local/analytics/LocalGameAnalytics.h"

#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

constexpr const char* kService = "gameanalytics";
// This table and the two below are indexed by the number of an enum value, so a new or moved value
// in GaAdAction's place needs the same change here.
constexpr const char* kActions[] = {"Request", "Loaded", "Show", "FailedShow", "Clicked", "RewardReceived"};
constexpr const char* kTypes[] = {"Undefined", "Banner", "Interstitial", "RewardedVideo"};
constexpr const char* kStatuses[] = {"Start", "Complete", "Fail"};

}  // namespace

void LocalGameAnalytics::Start() {
  LocalBackend::Current().Start(kService, [this] { _ready = true; });
  // Set without waiting for the callback, so events sent right after Start are not dropped even
  // though IsReady may still be false.
  _started = true;
}

bool LocalGameAnalytics::WasStarted() const { return _started; }

bool LocalGameAnalytics::IsReady() const { return _ready; }

void LocalGameAnalytics::WatchMediatedImpressions() {
  // Not held back by the started flag, unlike the events below.
  LocalBackend::Current().Record(kService, "watch_impressions", {{"network", "max"}});
}

void LocalGameAnalytics::WatchAdMobImpressions(const std::string& unit) {
  LocalBackend::Current().Record(kService, "watch_impressions", {{"network", "admob"}, {"unit", unit}});
}

void LocalGameAnalytics::DesignEvent(const std::string& name) {
  if (_started) LocalBackend::Current().Send(kService, name);
}

void LocalGameAnalytics::AdEvent(const GaAdEvent& event) {
  if (!_started) return;
  EventParams params = {{"action", kActions[static_cast<int>(event.action)]},
                        {"type", kTypes[static_cast<int>(event.type)]},
                        {"network", event.network},
                        {"placement", event.placement}};
  // The error field is present only for an unknown error; otherwise it is left out, not sent
  // empty.
  if (event.unknownError) params.push_back({"error", "Unknown"});
  LocalBackend::Current().Send(kService, "ad", params);
}

void LocalGameAnalytics::ProgressionEvent(GaProgression status, const std::string& group,
                                          const std::string& stage) {
  if (!_started) return;
  LocalBackend::Current().Send(
      kService, "progression",
      {{"status", kStatuses[static_cast<int>(status)]}, {"group", group}, {"stage", stage}});
}

}  // namespace pelvaro
