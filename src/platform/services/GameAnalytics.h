#pragma once

#include <string>

namespace pelvaro {

enum class GaAdAction { Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
enum class GaAdType { Undefined, Banner, Interstitial, RewardedVideo };
enum class GaProgression { Start, Complete, Fail };

struct GaAdEvent {
  GaAdAction action = GaAdAction::Request;
  GaAdType type = GaAdType::Undefined;
  std::string network = {};
  std::string placement = {};
  bool unknownError = false;
};

/// Design, ad and progression events.
class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;

  virtual void Start() = 0;
  virtual bool WasStarted() const = 0;
  virtual bool IsReady() const = 0;

  /// Lets the service collect the revenue of every impression of the mediation service by itself.
  virtual void WatchMediatedImpressions() = 0;
  /// The same for the AdMob ad now loaded for this unit.
  virtual void WatchAdMobImpressions(const std::string& unit) = 0;

  virtual void DesignEvent(const std::string& name) = 0;
  virtual void AdEvent(const GaAdEvent& event) = 0;
  virtual void ProgressionEvent(GaProgression status, const std::string& group, const std::string& stage) = 0;
};

}  // namespace pelvaro
