#pragma once

#include <optional>
#include <vector>

#include "scenes/city/CityPlan.h"

namespace pelvaro::city {

/// Finds the trucks' ways from the gate through the streets that are built so far. Bridges count as built.
class Routes {
 public:
  /// From the middle of a road to the middle of a lane.
  static constexpr float kLaneOffset = 1.3f;

  /// The first street is the one from the gate.
  explicit Routes(const std::vector<Street>& streets);

  /// The first unbuilt street on the way to the nearest unbuilt one of `wanted`; none when all are built.
  std::optional<int> NextToBuild(const std::vector<int>& wanted) const;
  void MarkBuilt(int street);

  /// To the junction at the nearer end of a street.
  void AddWayToStartOf(int street, Part& part) const;
  /// To as many places along a street as trucks can stand in.
  void AddWaysInto(int street, Part& part) const;

 private:
  /// The cheapest way that ends with some street.
  struct Way {
    int cost = 0;
    int previous = -1;
    engine::Vec2 entry{0};
    engine::Vec2 exit{0};
  };

  void FindWays();
  void AddWay(int street, engine::Vec2 stop, Part& part) const;

  const std::vector<Street>& _streets;
  std::vector<bool> _built;
  std::vector<Way> _ways;
};

}  // namespace pelvaro::city
