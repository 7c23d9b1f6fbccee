/*
 * Keeps volumes in the field's own space, so they move with it, and finds those a swept box ran
 * through. `Add` only marks the order as stale; the next search sorts by centre along the longest
 * axis, narrows by binary search and then tests exactly.
 */
#include "engine/physics/TriggerField.h"

#include <algorithm>

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Object.h"

namespace engine {

void TriggerField::Add(Object& target, Vec3 size) {
  const Vec3 centre =
      target.Parent() == &Owner() ? target.LocalPosition() : Owner().ToLocal(target.Position());
  const Vec3 half = size / 2.0f;
  // The first volume sets both corners, or the initial zeros would pull the origin into the box.
  _low = _volumes.empty() ? centre - half : glm::min(_low, centre - half);
  _high = _volumes.empty() ? centre + half : glm::max(_high, centre + half);
  _largestHalfExtents = glm::max(_largestHalfExtents, half);
  _volumes.push_back({centre, half, target});
  _sortedAlong = -1;
}

void TriggerField::OnEnable() { ActiveSet<TriggerField>::Add(*this); }

void TriggerField::OnDisable() { ActiveSet<TriggerField>::Remove(*this); }

PlacedShape TriggerField::Extent() const {
  const Mat4& world = Owner().WorldMatrix();
  // The full size goes in and `Box` halves it, so the result holds proper half extents.
  return {Shape::Box(ReachOf(world, _high - _low)), world * Vec4{(_low + _high) / 2.0f, 1}};
}

void TriggerField::SortAlongLongestAxis() {
  const Vec3 size = _high - _low;
  _sortedAlong = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  std::ranges::stable_sort(_volumes, {},
                           [this](const Volume& volume) { return volume.centre[_sortedAlong]; });
}

void TriggerField::FindSweptBy(const PlacedShape& box, Vec3 travel, std::vector<Meetings::Overlap>& found) {
  if (_sortedAlong < 0) SortAlongLongestAxis();
  const Quat unturn = glm::conjugate(box.rotation);
  const Mat4 toBox = Compose(unturn * -box.position, unturn) * Owner().WorldMatrix();
  const Vec3 boxTravel = unturn * travel;

  // The box around the whole sweep, seen from the field, leaves few volumes for the exact test.
  const Mat4 toField = glm::inverse(toBox);
  const Vec3 middle = toField * Vec4{boxTravel / -2.0f, 1};
  // Widening by the largest half extents lets the search look at centres alone and still catch a
  // volume that only reaches in.
  const Vec3 reach =
      ReachOf(toField, box.shape.halfExtents + glm::abs(boxTravel) / 2.0f) + _largestHalfExtents;
  const auto along = [this](const Volume& volume) { return volume.centre[_sortedAlong]; };
  auto volume = std::ranges::lower_bound(_volumes, (middle - reach)[_sortedAlong], {}, along);
  for (; volume != _volumes.end() && along(*volume) <= (middle + reach)[_sortedAlong]; ++volume) {
    if (glm::any(glm::greaterThan(glm::abs(volume->centre - middle), reach))) continue;
    Object* target = volume->target.Get();
    if (!target || !target->IsActive()) continue;
    const Vec3 centre = toBox * Vec4{volume->centre, 1};
    // Seen from the box the volume moves instead: at x = -2 after a travel of 4, it ran from 2 to
    // -2.
    if (PassesThroughBox(centre + boxTravel, centre,
                         box.shape.halfExtents + ReachOf(toBox, volume->halfExtents))) {
      found.push_back({target});
    }
  }
}

}  // namespace engine
