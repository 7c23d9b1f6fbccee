#pragma once

#include "game/analytics/ziruva/IZiruvaHost.h"

namespace pelvaro {

/// Connects the ad-value tracker to this game's SDK layer and ad tuning.
class ZiruvaProjectHost : public IZiruvaHost {
 public:
  /// Run once, before the first scene.
  static void AutoRegister();

  void LogInfo(const std::string& text) override;
  void LogWarning(const std::string& text) override;
  bool IsAnalyticsReady() override;
  float RevenueThreshold(int tier) override;
  int CountThreshold() override;
  bool SendRevenueEvent(const std::string& name, double usd) override;
  void SendCountEvent(const std::string& name) override;
  std::string GetCountryCode() override;
  const CountrySet* GetTierCountries(int tier) override;
};

}  // namespace pelvaro
