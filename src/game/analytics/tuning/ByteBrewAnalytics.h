#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "game/analytics/ByteBrewEvents.h"
#include "game/analytics/LaunchReporter.h"
#include "game/analytics/tuning/AdTuning.h"

namespace pelvaro {

/// Puts the ad tuning in place at every launch: from ByteBrew's remote values, or from the built-in ones when
/// those fail or take too long, and once more when the player's country becomes known.
class ByteBrewAnalytics : public engine::Component,
                          public engine::Singleton<ByteBrewAnalytics>,
                          public AdTuning,
                          public ByteBrewEvents {
 public:
  /// Whether remote or failover values are in place. Once true, it stays so for the run.
  static bool ByteBrewDataLoaded() { return Instance() && Instance()->_dataLoaded; }
  /// 1 throughout the first launch.
  static int Session_count();
  static void OnAnalyticsReady();

  void ApplyFailOverValues();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override { _reporter.TrackSessionEnd(); }

  engine::Routine Initialise();
  engine::Routine FetchConfiguration();
  engine::Routine FollowCountry();
  void ApplyRemoteValues(const std::string& source);
  void AskForPushAfterFirstLaunch(const char* logLine);

  LaunchReporter _reporter;
  bool _dataLoaded = false;
  bool _isDataRetrieved = false;
};

}  // namespace pelvaro
