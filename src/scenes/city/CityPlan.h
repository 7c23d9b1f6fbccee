#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/city/bricks/Mason.h"
#include "engine/scene/Math.h"

/// Where everything stands in the city, and in which order it is built. As in the site plan, a `Vec2` or
/// `Rect` is (x, z). A "part" is an index into `ConstructionManager::buildableParts`.
namespace pelvaro::city {

using Line = std::vector<engine::Vec3>;

struct Lot {
  engine::Vec3 Centre() const { return {area.Centre().x, 0, area.Centre().y}; }
  BuildingDesign Design() const;

  /// Also the name of the finished building's object.
  std::string name;
  void (*recipe)(Mason&) = nullptr;
  engine::Rect area;
  /// Of its highest stone.
  float height = 0;
  int part = 0;
  /// The streets beside it, as indices into `Plan::streets`. Four of them enclose it.
  std::vector<int> streets = {};
};

/// From the middle of one junction to the middle of the next.
struct Street {
  engine::Vec2 Middle() const { return (from + to) / 2.0f; }
  bool RunsAlongX() const { return from.y == to.y; }
  /// The right-hand lane of each direction, at the height of the road.
  std::array<Line, 2> Lanes() const;
  /// The middle of each pavement, at its height.
  std::array<Line, 2> Pavements() const;

  engine::Vec2 from{0};
  engine::Vec2 to{0};
  /// A bridge is no part of its own: it opens about 10 s after this one is finished.
  int part = 0;
  bool isBridge = false;
};

/// One step of the construction order.
struct Part {
  bool isBuilding = false;
  /// Into `Plan::lots` or `Plan::streets`.
  int index = 0;
  /// The ways of the trucks, each to its own place to unload, and the way back from each.
  std::vector<Line> ways = {};
  std::vector<Line> waysBack = {};
};

struct Plan {
  Plan();
  static const Plan& Current();

  /// Throws when there is none of that name.
  const Lot& LotNamed(std::string_view name) const;
  /// Whether a street leaves that junction to the north, east, south and west.
  std::array<bool, 4> ArmsOf(engine::Vec2 junction) const;

  /// In building order.
  std::vector<Lot> lots;
  std::vector<Street> streets;
  std::vector<Part> parts;
};

// Closed loops around a lot that four streets enclose: clockwise in the nearest lane, and on its pavement.
Line LaneAround(const Lot& lot);
Line PavementAround(const Lot& lot);

inline constexpr std::string_view kStation = "RailwayStation";
/// Its pitch is in the middle of its lot.
inline constexpr std::string_view kStadium = "Stadium";
/// The canal opens when this building is finished.
inline constexpr std::string_view kCanalOpener = "TownHall";

inline const engine::Rect kPark{{-51, -36}, {-35, -20}};
inline const engine::Rect kCanal{{-96, -124}, {-86, 42}};

// The railway runs straight along z from one tunnel mouth to the other; see art/city/RailwayModels.h.
inline const engine::Vec3 kNorthTunnel{-158, 0, 30};
inline const engine::Vec3 kSouthTunnel{-158, 0, -112};
/// The track beside the middle of the platform, which is 30 long.
inline const engine::Vec3 kPlatform{-158, 0, -28};

}  // namespace pelvaro::city
