#pragma once

#include <array>

#include "engine/scene/Math.h"

/// Where everything stands in the world of the game scene. The ground is at height 0, and a `Rect` or `Vec2`
/// is (x, z). North is +z; the camera looks from the south-east, so the -z and +x sides of things show.
///
///              |  offices
///              |  helipad  garage
///     first lot|  H ==== cross road ====
///     -- gate --  a  [ pit 0           ]
///              |  u
///     the city |  l  [ pit 1           ]
///              |
///              |     [ pit 2           ]
namespace pelvaro::site {

// The camera. The opening view is about 40 units wide in its middle.
inline constexpr float kCameraPitch = 50;
inline constexpr float kCameraYaw = -30;
inline constexpr float kFieldOfView = 35;
inline constexpr float kNearestDistance = 45;
inline constexpr float kOpeningDistance = 112;
inline constexpr float kFarthestDistance = 135;
inline const engine::Vec3 kOpeningFocus{0.2f, 0, 1.7f};

// How far the middle of the view may go. Construction picks left and bottom as the city grows.
inline constexpr std::array<float, 7> kCameraLeft{-50, -74, -74, -95, -170, -170, -170};
inline constexpr std::array<float, 7> kCameraBottom{-30, -56, -80, -80, -90, -110, -110};
inline constexpr std::array<float, 2> kCameraRight{16, 30};
inline constexpr float kCameraTop = 40;

// The pits. Lanes run along x; the first end, with its ramp, is at x = 0.
inline constexpr int kAreaCount = 3;
/// From one pit to the next, along z.
inline constexpr float kAreaPitch = -40;
inline const engine::Rect kFirstPit{{0, -11}, {28, 11}};

inline engine::Rect Grown(const engine::Rect& rect, float margin) {
  return {rect.min - margin, rect.max + margin};
}
/// What lies at the first pit, moved to another.
inline engine::Rect AtArea(const engine::Rect& atFirst, int area) {
  const engine::Vec2 shift{0, kAreaPitch * static_cast<float>(area)};
  return {atFirst.min + shift, atFirst.max + shift};
}
inline engine::Rect PitOutline(int area) { return AtArea(kFirstPit, area); }

// The yard. The camp, with the garage, stands north of whichever pit is being dug; this is its place at the
// first.
inline const engine::Rect kHaulRoad{{-11, -94}, {0, 18}};
inline const engine::Rect kCamp{{0, 18}, {36, 25.5f}};
inline const engine::Rect kGarage{{0.5f, 18}, {12.5f, 25}};
/// The site has a fence on every side but the city's.
inline const engine::Rect kFenced{{-11, -98}, {42, 42}};

// Level grass, kept free.
inline const engine::Rect kHelipad{{-10, 19.5f}, {-1, 28.5f}};
inline const engine::Rect kDiggingOffice{{-10, 31}, {-2, 39}};
inline const engine::Rect kConstructionOffice{{0, 29}, {8, 37}};
inline const engine::Rect kRoadworks{{11, 27.5f}, {40, 40.5f}};

/// The city draws its own ground over all of this, and the site and the countryside stay out of it.
inline const engine::Rect kCity{{-187, -132}, {-11, 50}};
/// The middle of the street that leaves the haul road westwards.
inline const engine::Vec3 kCityGate{-11, 0, 8};
inline constexpr float kCityGateWidth = 6;
/// Every path to a building site begins at the first of these, and every path back ends at the second.
inline const engine::Vec3 kTrucksLeave{-9, 0, 9.3f};
inline const engine::Vec3 kTrucksReturn{-6, 0, 6.7f};

}  // namespace pelvaro::site
