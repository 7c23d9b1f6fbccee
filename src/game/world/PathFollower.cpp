/*
 * Advance and Retreat share Follow, which takes one step towards the waypoint at `index` and, once
 * there, picks the neighbour in the given direction and starts the turn to it. Position changes in
 * steps, whereas rotation is left to a tween.
 */
#include "game/world/PathFollower.h"

#include "engine/scene/Time.h"

namespace pelvaro {

using namespace engine;

void PathFollower::Begin(const PathScript& path, int waypoint) {
  index = waypoint;
  TurnTo(path.At(index));
}

PathFollower::Step PathFollower::Advance(const PathScript& path, float speed, Gear gear) {
  return Follow(path, speed, gear, 1);
}

PathFollower::Step PathFollower::Retreat(const PathScript& path, float speed, Gear gear) {
  return Follow(path, speed, gear, -1);
}

PathFollower::Step PathFollower::Follow(const PathScript& path, float speed, Gear gear, int direction) {
  if (!StepTowards(path.At(index), speed)) return Step::Underway;
  const int next = index + direction;
  // `index` stays at the end waypoint, so further calls report Arrived again while the object
  // remains there, until Begin or the opposite direction picks another.
  if (next < 0 || next >= path.Count()) return Step::Arrived;
  index = next;
  TurnTo(path.At(index), gear);
  return Step::PassedWaypoint;
}

bool PathFollower::StepTowards(Vec3 point, float speed) const {
  Object& body = _driver->Owner();
  const Vec3 next = MoveTowards(body.Position(), point, speed * Time::Delta());
  body.SetPosition(next);
  // The waypoint counts as reached within 0.1 units, so the object need not land on it exactly.
  return glm::distance(next, point) < kReach;
}

void PathFollower::TurnTo(Vec3 point, Gear gear) const {
  Object& body = _driver->Owner();
  Vec3 way = point - body.Position();
  if (_turning == Turning::Level) way.y = 0;
  // So short a way gives no reliable heading, so the present one is kept. With level turning this
  // includes a point straight above or below.
  if (glm::length(way) < kReach) return;
  // The heading is fixed now: a fast machine may be past the point before the turn begins.
  const Quat heading = Facing(gear == Gear::Forward ? way : -way);
  body.Tween().Rotation(ToAngles(heading), _turnSeconds).Ease(Easing::Linear);
}

}  // namespace pelvaro
