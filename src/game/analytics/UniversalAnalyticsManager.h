#pragma once

#include <optional>
#include <string>

#include "engine/scene/Singleton.h"
#include "game/analytics/AdjustCustomEventTokenMap.h"

namespace pelvaro {

/// One paid impression, as the attribution account counts it.
struct AdRevenueCount {
  double revenue = 0;
  std::string currency;
  std::string adPlatform;
  std::string adSource;
  std::string adUnitName;
  std::string adFormat;
  std::string adPlacement;
  std::string revenueSource;
};

/// The analytics hub: sends one event to every service that is switched on. It is made at first use when no
/// scene holds it, and a service that fails never fails the caller.
class UniversalAnalyticsManager : public engine::Component,
                                  public engine::Singleton<UniversalAnalyticsManager> {
 public:
  static constexpr const char* kDefaultCurrency = "USD";
  static constexpr const char* kMaxRevenueSource = "applovin_max_sdk";
  static constexpr const char* kAdMobRevenueSource = "admob_sdk";

  static UniversalAnalyticsManager& GetOrCreateInstance();

  /// An empty text stands for "none". Adjust gets the event only when `adjustKey` has a token.
  static void LogCustomEvent(const std::string& name, const std::string& parameterName = "",
                             const std::string& parameterValue = "", const std::string& adjustKey = "");
  static void LogAdjustAdRevenueCount(const AdRevenueCount& count);
  static std::optional<std::string> TryGetAdjustEventToken(const std::string& key);

  /// Closes the app and answers true in a country where the game is not offered. A blank code stands for the
  /// device's region.
  static bool ShouldQuitForBlockedCountry(const std::string& countryCode);

  /// The real time since launch as "mm:ss"; the minutes go on past 59.
  static std::string GetGamePlayTime();

  bool sendFirebaseEvents = true;
  bool sendGameAnalyticsEvents = true;
  bool sendByteBrewEvents = true;
  bool sendAdjustEvents = true;
  std::string adjustAdRevenueCountToken;
  AdjustCustomEventTokenMap adjustCustomEventTokenMap;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SendToAdjust(const std::string& key) const;

  bool _firebaseReady = false;
  bool _hasWarnedMissingAdjustAdRevenueCountToken = false;
};

}  // namespace pelvaro
