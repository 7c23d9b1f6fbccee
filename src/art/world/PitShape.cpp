/*
 * Turns a group number into the field, level and extent of a cut, and works out the waypoints of a
 * machine driving into it.
 */
#include "art/world/PitShape.h"

#include <algorithm>

namespace pelvaro::pit {

using namespace engine;

Cut::Cut(int group) {
  // Group 30 is level 4 of the second field, and group 60 is level 34 of the third, whose levels
  // continue below 26.
  const int field = group / kLevelsPerField;
  fromOtherEnd = field == 1;
  level = field == 0 ? group : group - kLevelsPerField;
  top = TopOf(level);
  floor = TopOf(level + 1);
  foot = RampAt(level + 1);
  end = field == 2 ? kDeepEnd : kFieldLength;
}

std::vector<Vec3> Cut::Way(float z, float start, float stop, float halfBase) const {
  constexpr float kShortStretch = 0.3f;
  const auto ground = [this](float distance) { return floor * Clamp01(distance / foot); };
  const auto at = [&](float distance) {
    const float onBothEnds = (ground(distance - halfBase) + ground(distance + halfBase)) / 2;
    return Vec3{XAt(distance), std::max(ground(distance), onBothEnds), z};
  };
  // On a shallow cut the rim point moves outwards to keep the waypoints in order: a foot at 2.07
  // and a half base of 2 give -0.23.
  const float crest = std::min(0.0f, foot - halfBase - kShortStretch);
  return {at(start), at(crest),           at(foot - halfBase),
          at(foot),  at(foot + halfBase), at(foot + halfBase + kShortStretch),
          at(stop)};
}

}  // namespace pelvaro::pit
