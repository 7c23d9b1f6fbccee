#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Tells the copies that stand still from those that move, so that what the first make can be drawn once and
/// kept: a shadow, or a picture.
class StillItems {
 public:
  /// A shadow changes only with the shape of what casts it; a picture also with its colours.
  enum class Watch { Shape, Look };

  explicit StillItems(Watch watch) : _watch(watch) {}

  struct Work {
    /// Whether what was kept is out of date and must be wiped.
    bool wipe = false;
    /// To add to what is kept.
    std::vector<const DrawItem*> keep;
    /// To draw for this frame alone.
    std::vector<const DrawItem*> moving;
    /// Where what was kept has changed: the boxes of kept things that changed or went, where they were, and
    /// of those kept for the first time.
    std::vector<Bounds> touched;
  };

  /// Call once a frame with every item. `wipe` says that what was kept is useless in any case.
  Work Sort(std::span<const DrawItem* const> items, bool wipe);

 private:
  struct Record {
    std::weak_ptr<Mesh> mesh;
    unsigned revision = 0;
    Mat4 matrix{1};
    Bounds bounds;
    Material material;
    Color tint;
    /// Counts down to 0 while nothing changes.
    int framesToSettle = 0;
    bool kept = false;
    bool seen = false;
  };

  /// Answers whether something kept has become wrong, and notes where in `touched`.
  bool Observe(const DrawItem& item, std::vector<Bounds>& touched);
  bool LooksAsBefore(const Record& record, const DrawItem& item) const;

  Watch _watch;
  std::unordered_map<const void*, Record> _records;
};

}  // namespace engine
