#pragma once

#include <string>

#include "platform/services/AdNetwork.h"
#include "platform/services/ByteBrew.h"
#include "platform/services/GameAnalytics.h"

namespace pelvaro {

/// The events that go to ByteBrew and GameAnalytics outside the hub. A service that is not ready gets
/// nothing, and one that fails never fails the caller.
struct ByteBrewEvents {
  static bool IsGameAnalyticsTrackingReady();

  static void OnAdRevenuePaidMax(const AdInfo& impression, ByteBrewAdTypes type);
  static void OnAdRevenuePaidAdmob(ByteBrewAdTypes type, const std::string& unit, double revenue);
  static void TrackGameAnalyticsAdRevenue(const std::string& network, const std::string& placement,
                                          ByteBrewAdTypes type);
  static GaAdType GetGameAnalyticsAdType(ByteBrewAdTypes type);

  static void LevelStartEvent(int level, const std::string& environment);
  static void LevelFailEvent(int level, const std::string& environment);
  static void LevelCompleteEvent(int level, const std::string& environment);

  // These answer whether the event was sent.
  static bool SendByteBrewCustomEvent(const std::string& name, const std::string& placement = "");
  static bool SendByteBrewDictionaryEvent(const std::string& name, const EventParams& params);
  /// Once per install and placement, sharing that once with `AnalyticEvents::Log_world_join_getEvent`.
  static void Log_scene_join_Event(const std::string& placement);
};

/// Sends an ad event to GameAnalytics.
void TrackAd(const GaAdEvent& event);

}  // namespace pelvaro
