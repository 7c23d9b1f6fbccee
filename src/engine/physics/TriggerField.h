#pragma once

#include <vector>

#include "engine/physics/Meetings.h"
#include "engine/scene/Component.h"

namespace engine {

/// Many small volumes for swept triggers to find, such as the clods of a lane. They need no component of
/// their own, and showing or hiding one costs physics nothing. The field may move, and they move with it.
class TriggerField : public Component {
 public:
  /// Adds a box around where `target` now stands; without a size, a point. It counts while `target` is
  /// active.
  void Add(Object& target, Vec3 size = Vec3{0});

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  struct Volume {
    Vec3 centre{0};
    Vec3 halfExtents{0};
    Ref<Object> target;
  };

  /// The box around all volumes, in the world.
  PlacedShape Extent() const;
  void FindSweptBy(const PlacedShape& box, Vec3 travel, std::vector<Meetings::Overlap>& found);
  void SortAlongLongestAxis();

  std::vector<Volume> _volumes;
  Vec3 _low{0};
  Vec3 _high{0};
  Vec3 _largestHalfExtents{0};
  int _sortedAlong = -1;
};

}  // namespace engine
