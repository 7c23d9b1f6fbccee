#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Tells the shadow casters that stand still from those that move, so that the shadows of the first can be
/// drawn once and kept.
class StillCasters {
 public:
  struct Work {
    /// Whether what was kept is out of date and must be wiped.
    bool wipe = false;
    /// To add to what is kept.
    std::vector<const DrawItem*> keep;
    /// To draw for this frame alone.
    std::vector<const DrawItem*> moving;
  };

  /// Call once a frame with every caster. `wipe` says that what was kept is useless in any case.
  Work Sort(std::span<const DrawItem* const> casters, bool wipe);

 private:
  struct Record {
    std::weak_ptr<Mesh> mesh;
    unsigned revision = 0;
    Mat4 matrix{1};
    bool doubleSided = false;
    /// Counts down to 0 while nothing changes.
    int framesToSettle = 0;
    bool kept = false;
    bool seen = false;
  };

  /// Answers whether a kept shadow has become wrong.
  bool Observe(const DrawItem& caster);

  std::unordered_map<const void*, Record> _records;
};

}  // namespace engine
