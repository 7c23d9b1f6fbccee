#pragma once

/// The waits of the legacy ad layer, in scaled seconds.
namespace pelvaro::legacy_times {

inline constexpr float kLoadDelay = 1.5f;
inline constexpr float kLongestLoad = 10;
inline constexpr float kWarningBeforeInterstitial = 2;
inline constexpr float kQuietAfterAdMobInterstitial = 5;
inline constexpr float kButtonRecheckDelay = 1;

inline constexpr float kAppOpenReloadDelay = 1;
inline constexpr float kAppOpenTimeDelay = 30;
inline constexpr float kQuietBeforeAppOpen = 7;

inline constexpr float kAdMobStartDelay = 2;
inline constexpr float kAdMobRewardedReloadDelay = 2;

}  // namespace pelvaro::legacy_times
