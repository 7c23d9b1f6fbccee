/*
 * Reports session starts, session ends and the install, and remembers what has been delivered so
 * that calls can be repeated. Session events go to GameAnalytics alone, guarded by a flag in
 * memory. The install goes to ByteBrew as well, and a marker file carries its state over to later
 * launches.
 */
#include "game/analytics/LaunchReporter.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/scene/Paths.h"
#include "engine/scene/Time.h"
#include "engine/text/Dates.h"
#include "game/analytics/ByteBrewEvents.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKSettings.h"
#include "game/sdk/TryService.h"

namespace pelvaro {

using namespace engine;

namespace {

std::string GetInstallMarkerPath() {
  return Paths::Current().data + "/" + LaunchReporter::kInstallMarkerFileName;
}

bool HasInstallMarker() {
  std::error_code ignored;
  // The error code overload keeps a file system error from throwing; such an error reads as "no
  // marker".
  return std::filesystem::exists(GetInstallMarkerPath(), ignored);
}

void WriteInstallMarker() {
  if (Paths::Current().data.empty()) return;
  // The flush belongs to the condition, so that a failed write shows in the stream's state here
  // and not unnoticed at closing.
  if (!(std::ofstream(GetInstallMarkerPath()) << FormatUtcMoment(Time::Wall()) << std::flush)) {
    Log::Warning("Could not write {}", GetInstallMarkerPath());
  }
}

bool SendDesignEvent(const std::string& name) {
  return ByteBrewEvents::IsGameAnalyticsTrackingReady() &&
         TryService<GameAnalytics>("GameAnalytics event " + name + " failed: ",
                                   [&](GameAnalytics& analytics) { analytics.DesignEvent(name); });
}

}  // namespace

void LaunchReporter::TrackSessionStart() {
  // The flag is set only after a successful send, which is what lets a later call try again.
  if (_sessionStartTracked || !SendDesignEvent("session:start")) return;
  _sessionStartTracked = true;
  SDKLogs::ShowMessage("GameAnalytics session start tracked");
}

void LaunchReporter::TrackSessionEnd() {
  // The flag is cleared whether or not the end gets through, so the next start can be reported; an
  // end without a reported start sends nothing.
  if (std::exchange(_sessionStartTracked, false) && SendDesignEvent("session:end")) {
    SDKLogs::ShowMessage("GameAnalytics session end tracked");
  }
}

void LaunchReporter::TryTrackInstall() {
  if (_installEventSent || HasInstallMarker()) return;
  if (!_byteBrewInstallEventSent)
    _byteBrewInstallEventSent = ByteBrewEvents::SendByteBrewCustomEvent("Game Install");
  // With GameAnalytics enabled its result alone decides whether the install is done; otherwise
  // ByteBrew's does. ByteBrew's own flag keeps a repeat for GameAnalytics from sending to it twice
  // in one run.
  _installEventSent = SDKSettings::Instance().GameAnalyticsEnabled() ? SendDesignEvent("game:install")
                                                                     : _byteBrewInstallEventSent;
  if (_installEventSent) WriteInstallMarker();
}

}  // namespace pelvaro
