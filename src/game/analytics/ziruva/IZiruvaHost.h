#pragma once

#include <string>

#include "game/analytics/CountryCodes.h"

namespace pelvaro {

/// All that the ad-value tracker knows of the game it runs in.
class IZiruvaHost {
 public:
  virtual ~IZiruvaHost() = default;

  virtual void LogInfo(const std::string& text) = 0;
  virtual void LogWarning(const std::string& text) = 0;

  virtual bool IsAnalyticsReady() = 0;
  /// In US dollars, for a tier from 1 to 4.
  virtual float RevenueThreshold(int tier) = 0;
  virtual int CountThreshold() = 0;

  /// Answers whether the event was sent.
  virtual bool SendRevenueEvent(const std::string& name, double usd) = 0;
  virtual void SendCountEvent(const std::string& name) = 0;

  virtual std::string GetCountryCode() = 0;
  /// Null stands for the built-in list.
  virtual const CountrySet* GetTierCountries(int tier) = 0;
};

}  // namespace pelvaro
