#pragma once

#include <cstdint>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sun, which shines along its object's z axis, or a lamp. It counts for the cameras that see its layer.
/// Of several suns the one shown last shines; with none, a default one stands high on the right.
class Light : public Component {
 public:
  enum class Kind {
    Sun,
    /// Casts no shadow, and is worked out at the corners of faces: it does little for a very large face.
    Lamp,
  };
  static constexpr Color kSunlight = Rgb(0xFFCE6A);

  explicit Light(Kind kind = Kind::Sun) : kind(kind) {}

  std::int64_t ShownInFrame() const { return _shownInFrame; }

  Kind kind;
  /// With the default sky's blue, the default adds up to a mesh's own colour on sunlit, level ground.
  Color color = kSunlight;
  float intensity = 1;
  bool castsShadows = true;
  /// Where a lamp's light ends.
  float range = 10;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int64_t _shownInFrame = 0;
};

}  // namespace engine
