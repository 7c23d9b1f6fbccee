#pragma once

#include <vector>

#include "engine/scene/Math.h"

/// The measurements of a pit. Its origin is the middle of the rim at the first end, and lanes run along x.
/// Two upper fields lie end to end, each with a ramp down from its own end, and a third lies under both:
///
///     \____0____|____1____/
///       \______2______|
namespace pelvaro::pit {

inline constexpr int kLanes = 10;
inline constexpr float kLaneWidth = 2.2f;
inline constexpr float kWidth = kLanes * kLaneWidth;
inline constexpr float kFieldLength = 14;
inline constexpr float kLength = 2 * kFieldLength;

inline constexpr int kFields = 3;
inline constexpr int kLevelsPerField = 26;
inline constexpr int kLevels = 2 * kLevelsPerField;
inline constexpr int kGroups = kFields * kLevelsPerField;
inline constexpr float kLevelDepth = 0.2f;
/// The topsoil is off before the first dig, so level 0 lies below the rim.
inline constexpr int kRimLevel = -8;
/// How far a ramp runs for each level that it falls.
inline constexpr float kRampRun = 0.23f;
/// The upright wall at which the third field ends.
inline constexpr float kDeepEnd = kLength - (kLevelsPerField - kRimLevel) * kRampRun;

/// Lane 0 is the northernmost.
constexpr float LaneZ(int lane) { return kWidth / 2 - (static_cast<float>(lane) + 0.5f) * kLaneWidth; }
constexpr float TopOf(int level) { return static_cast<float>(kRimLevel - level) * kLevelDepth; }
/// How far from its end a ramp meets the top of a level.
constexpr float RampAt(int level) { return static_cast<float>(level - kRimLevel) * kRampRun; }

/// One level of one field. Distances are measured from the end that it is worked from.
struct Cut {
  explicit Cut(int group);

  float XAt(float distance) const { return fromOtherEnd ? kLength - distance : distance; }
  /// The way of a machine from `start` outside the rim, down the ramp, to `stop` on the floor. `halfBase` is
  /// half the length on which it rests: across the foot of the ramp it rides on both its ends.
  /// There are always seven waypoints, and the last stretch is level.
  std::vector<engine::Vec3> Way(float z, float start, float stop, float halfBase) const;

  bool fromOtherEnd = false;
  int level = 0;
  float top = 0;
  float floor = 0;
  /// Where the floor begins and ends.
  float foot = 0;
  float end = 0;
};

}  // namespace pelvaro::pit
