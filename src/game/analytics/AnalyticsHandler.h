#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/ByteBrew.h"

namespace pelvaro {

/// The SDK layer's analytics module: starts Firebase and Adjust, and relays every paid full-screen impression
/// to Adjust, ByteBrew, GameAnalytics, Firebase and the ad-value windows.
class AnalyticsHandler : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AnalyticsHandler";

  void Init(const std::string& adjustAppToken);
  /// Whether Firebase can be used.
  bool IsAnalyticsReady() const { return _isAnalyticsReady; }

  /// An impression of the mediation service.
  static void RevenuePaidEvent(const AdInfo& impression, ByteBrewAdTypes type);
  /// An impression of AdMob.
  static void RevenuePaidEvent(const AdInfo& impression, const std::string& format, ByteBrewAdTypes type);

  // An empty mode stands for "Levels".
  static void GameStartAnalytics(int level, const std::string& mode);
  static void GameFailAnalytics(int level, const std::string& mode);
  static void GameCompleteAnalytics(int level, const std::string& mode);

 private:
  void FirebaseInit();

  bool _isAnalyticsReady = false;
};

}  // namespace pelvaro
