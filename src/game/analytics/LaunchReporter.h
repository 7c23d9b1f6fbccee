#pragma once

namespace pelvaro {

/// Reports the start and end of each period of play, and the install once per device.
class LaunchReporter {
 public:
  static constexpr const char* kInstallMarkerFileName = "install.marker";

  /// A start that GameAnalytics is not yet ready for is reported by a later call.
  void TrackSessionStart();
  void TrackSessionEnd();
  /// Sends to each service that is ready and has not had the event; the marker file ends it for good.
  void TryTrackInstall();

 private:
  bool _sessionStartTracked = false;
  bool _installEventSent = false;
  bool _byteBrewInstallEventSent = false;
};

}  // namespace pelvaro
