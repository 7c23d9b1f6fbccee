/*
 * Finds the cheapest way from the gate to every street and turns such ways into lines for trucks.
 * The search treats streets as nodes and is repeated in full whenever a street is marked built, so
 * the queries always read an up-to-date table. Each entry names the street before it, and
 * following these back to -1 leads to the gate. Lines are first drawn along the middle of the
 * streets and then shifted into the right-hand lane.
 */
#include "scenes/city/Routes.h"

#include <algorithm>
#include <limits>

#include "art/city/StreetModels.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro::city {
namespace {

using namespace engine;

constexpr int kBuiltCost = 10;
constexpr int kUnbuiltCost = 25;
constexpr int kTurnCost = 1;
// Half the maximum leaves room to add the cost of a street without overflow.
constexpr int kUnreached = std::numeric_limits<int>::max() / 2;
/// How far before and after a corner a truck cuts across it.
constexpr float kCornerCut = 1.4f;
/// How far a truck has come when it has swung round into the other lane.
constexpr float kTurningRoom = 1;
constexpr float kDrivingLevel = streets::kRoadLevel - 0.02f;
// From the middle of a street. An unloading truck faces north, so it stands across a street that runs along
// x.
constexpr std::array kStopsAcross{-1.3f, -3.9f, 1.3f, -6.5f, 3.9f, 6.5f};
constexpr std::array kStopsAlong{2.15f, -2.15f, 6.45f, -6.45f};
/// How far a truck drives while it changes to the other side of the road.
constexpr float kLaneChange = 2.5f;

Vec3 OnRoad(Vec2 point) { return {point.x, kDrivingLevel, point.y}; }

/// The right-hand lane along a middle line that turns at right angles.
Line RightLane(const Line& middle) {
  const auto right = [](Vec3 heading) { return glm::cross(kUp, heading) * Routes::kLaneOffset; };
  Vec3 heading = Direction(middle[1] - middle[0]);
  Line lane{middle[0] + right(heading)};
  for (std::size_t index = 1; index + 1 < middle.size(); ++index) {
    const Vec3 next = Direction(middle[index + 1] - middle[index]);
    // Going straight on needs no point of its own.
    if (glm::dot(heading, next) > 0.5f) continue;
    // Both shifts together give the point where the two lanes meet. From west to south that is 1.3
    // west and 1.3 north of the middle, the wide side of a left turn.
    const Vec3 corner = middle[index] + right(heading) + right(next);
    lane.insert(lane.end(), {corner - heading * kCornerCut, corner + next * kCornerCut});
    heading = next;
  }
  lane.push_back(middle.back() + right(heading));
  return lane;
}

// Leaves the lane 2.5 before the stop and ends beside it, two lane offsets to the left. That is
// already the right-hand lane for the way home, so the way back stays as it is.
void EndInLeftLane(Line& way) {
  const Vec3 stop = way.back();
  const Vec3 heading = Direction(stop - way[way.size() - 2]);
  way.back() = MoveTowards(stop, way[way.size() - 2], kLaneChange);
  way.push_back(stop - glm::cross(kUp, heading) * (2 * Routes::kLaneOffset));
}

}  // namespace

Routes::Routes(const std::vector<Street>& streets) : _streets(streets) {
  for (const Street& street : streets) _built.push_back(street.isBridge);
  FindWays();
}

void Routes::MarkBuilt(int street) {
  _built[street] = true;
  FindWays();
}

void Routes::FindWays() {
  _ways.assign(_streets.size(), {kUnreached});
  _ways[0] = {0, -1, _streets[0].from, _streets[0].to};
  // Repeats until a whole pass finds nothing cheaper. Unreached streets cannot improve others, as
  // their cost plus anything is no less than unreached.
  for (bool improved = true; std::exchange(improved, false);) {
    for (int before = 0; before < std::ssize(_streets); ++before) {
      const Vec2 junction = _ways[before].exit;
      for (int next = 0; next < std::ssize(_streets); ++next) {
        const Street& street = _streets[next];
        if (street.from != junction && street.to != junction) continue;
        const bool turns = street.RunsAlongX() != _streets[before].RunsAlongX();
        // Two built streets cost 20 and beat one unbuilt at 25, but three cost 30 and do not. The
        // small cost of a turn mostly decides between ways of equal length.
        const int cost =
            _ways[before].cost + (_built[next] ? kBuiltCost : kUnbuiltCost) + (turns ? kTurnCost : 0);
        if (cost >= _ways[next].cost) continue;
        _ways[next] = {cost, before, junction, street.from == junction ? street.to : street.from};
        improved = true;
      }
    }
  }
}

std::optional<int> Routes::NextToBuild(const std::vector<int>& wanted) const {
  std::optional<int> next;
  for (const int street : wanted) {
    if (!_built[street] && (!next || _ways[street].cost < _ways[*next].cost)) next = street;
  }
  // Walks from the chosen street back to the gate, and the last unbuilt one found wins. If 7 is
  // wanted and is reached through an unbuilt 3, the answer is 3, so trucks need only built streets
  // to get to it.
  for (int street = next.value_or(-1); street >= 0; street = _ways[street].previous) {
    if (!_built[street]) next = street;
  }
  return next;
}

void Routes::AddWayToStartOf(int street, Part& part) const {
  const int before = _ways[street].previous;
  // Only the street from the gate has none before it, and its trucks stop at the gate itself.
  if (before < 0) {
    AddWay(street, {site::kCityGate.x, site::kCityGate.z}, part);
  } else {
    AddWay(before, _ways[street].entry, part);
  }
}

void Routes::AddWaysInto(int street, Part& part) const {
  // Stops are measured in the direction of arrival, so positive ones lie beyond the middle
  // whichever end the trucks come from.
  const Vec2 heading = glm::normalize(_ways[street].exit - _ways[street].entry);
  const auto addWayTo = [&](float stop) { AddWay(street, _streets[street].Middle() + heading * stop, part); };
  if (_streets[street].RunsAlongX()) {
    std::ranges::for_each(kStopsAcross, addWayTo);
    return;
  }
  std::ranges::for_each(kStopsAlong, addWayTo);
  // A street along z takes each stop twice, in the right lane and then in the left, which makes
  // eight ways against six for a street along x.
  for (const float stop : kStopsAlong) {
    addWayTo(stop);
    EndInLeftLane(part.ways.back());
  }
}

void Routes::AddWay(int street, Vec2 stop, Part& part) const {
  Line homewards{OnRoad(stop)};
  for (; street >= 0; street = _ways[street].previous) homewards.push_back(OnRoad(_ways[street].entry));

  // Each call adds one way and one way back, which keeps the two lists paired by position.
  Line& way = part.ways.emplace_back(RightLane({homewards.rbegin(), homewards.rend()}));
  way.front() = site::kTrucksLeave;
  // Shifts the start of the way back only, so it must follow the line above, which needs the true
  // stop as its end.
  homewards[0] = MoveTowards(homewards[0], homewards[1], kTurningRoom);
  Line& wayBack = part.waysBack.emplace_back(RightLane(homewards));
  wayBack.back() = site::kTrucksReturn;
}

}  // namespace pelvaro::city
