#pragma once

#include <algorithm>

#include "engine/scene/Slot.h"

namespace engine {

/// How much work goes into the picture. A run starts at `kHighest`, and every level down to `kFullLook` looks
/// the same; the two below it save memory and time.
class Quality {
 public:
  static constexpr int kHighest = 7;
  static constexpr int kFullLook = 2;

  static Quality& Current() { return Slot<Quality>(); }

  int Level() const { return _level; }
  void SetLevel(int level) { _level = std::clamp(level, 0, kHighest); }
  void Lower() { SetLevel(_level - 1); }

  /// Soft shadows look no better on a larger map, and each frame pays for every texel of it.
  int ShadowTexels() const { return _level >= kFullLook ? 1024 : 768; }
  bool SoftShadows() const { return _level >= kFullLook; }
  bool SmoothEdges() const { return _level > 0; }
  /// A picture of what stands still is kept, in several copies of the screen.
  bool KeepsStillPicture() const { return _level > 0; }

 private:
  int _level = kHighest;
};

}  // namespace engine
