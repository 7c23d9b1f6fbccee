#pragma once

#include <string>

#include "platform/services/MaxAds.h"

namespace pelvaro {

enum class BannerColor { White, Black };
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };
using MrecPosition = AdPosition;

/// The identifiers of the outside services. A service or kind of ad is on when its identifier is not empty.
struct IDs {
  std::string Platform;
  std::string BundleID;
  std::string AdMobAppOpenAdID;
  std::string AdMobInterstitialAdID;
  std::string AdMobRewardedVideoAdID;
  std::string BannerAdID;
  std::string MRECAdID;
  std::string InterstitialAdID;
  std::string RewardedVideoAdID;
  std::string GA_GameKey;
  std::string AdjustAppID;
};

/// The settings of the SDK layer, from `SDKSettings.json`.
struct SDKSettings {
  static constexpr const char* kResourceName = "SDKSettings";

  /// Without the resource these are the blank settings, which switch every service off.
  static SDKSettings& Instance();
  /// Throws an error that names the file when it cannot be understood.
  static SDKSettings Load(const std::string& path);

  bool AdMobAppOpenAdEnabled() const { return !gameIds.AdMobAppOpenAdID.empty(); }
  bool AdMobInterstitialAdEnabled() const { return !gameIds.AdMobInterstitialAdID.empty(); }
  bool AdMobRewardedAdEnabled() const { return !gameIds.AdMobRewardedVideoAdID.empty(); }
  bool BannerAdEnabled() const { return !gameIds.BannerAdID.empty(); }
  bool MRECAdEnabled() const { return !gameIds.MRECAdID.empty(); }
  bool InterstitialAdEnabled() const { return !gameIds.InterstitialAdID.empty(); }
  bool RewardedAdEnabled() const { return !gameIds.RewardedVideoAdID.empty(); }
  bool GameAnalyticsEnabled() const { return !gameIds.GA_GameKey.empty(); }
  bool AdjustEnabled() const { return !gameIds.AdjustAppID.empty(); }

  std::string version = "1.0";
  int buildNumber = 1;
  bool remoteConfigEnabled = false;
  bool sdkLogs = false;
  bool deviceConsole = false;
  bool maxMediationDebugger = false;  ///< Only together with `sdkLogs`.
  bool adMobAdInspector = false;      ///< Only together with `sdkLogs`.
  bool internetRequired = false;
  bool useBannerBackgroundColor = true;
  BannerColor bannerColor = BannerColor::Black;
  BannerPosition bannerPosition = BannerPosition::BottomCenter;
  MrecPosition mrecPosition = MrecPosition::TopLeft;
  IDs gameIds;
};

}  // namespace pelvaro
