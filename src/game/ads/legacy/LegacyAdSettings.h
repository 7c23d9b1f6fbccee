#pragma once

#include <string>

namespace pelvaro {

/// The key, ad units and switches of the legacy ad layer, from `legacy_ads.json`.
struct LegacyAdSettings {
  /// Throws an error that names the file when it cannot be understood.
  static LegacyAdSettings Load();

  std::string maxSdkKey;
  std::string maxBanner;
  std::string maxInterstitial;
  std::string maxRewarded;
  std::string maxAppOpen;
  std::string adMobBanner;
  std::string adMobInterstitial;
  std::string adMobRewarded;
  std::string adMobAppOpen;
  std::string adMobTestInterstitial;
  std::string adMobTestRewarded;
  bool useAdMobTestUnits = false;
  bool openMaxDebugger = false;
  bool openAdInspector = false;
};

}  // namespace pelvaro
