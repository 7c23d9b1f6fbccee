/*
 * Builds a swell from two glides, one out and one back, and repeats it with rests while the
 * component runs. Swell can also be used alone, as SoccerScreen does for its buttons.
 */
#include "game/soccer/effects/ScaleAnimator.h"

#include "engine/scene/Object.h"
#include "game/soccer/Glide.h"

namespace pelvaro {

using namespace engine;

Routine ScaleAnimator::Swell(Ref<Object> object, Vec3 rest, float intensity, float growSpeed,
                             float shrinkSpeed) {
  const Vec3 swollen = rest * Vec3{intensity, intensity, 1};
  co_await Glide(growSpeed, [&](float share) { object->SetLocalScale(Lerp(rest, swollen, share)); });
  co_await Glide(shrinkSpeed, [&](float share) { object->SetLocalScale(glm::mix(swollen, rest, share)); });
}

Routine ScaleAnimator::Pulse() {
  // Kept from the first run, because a restart in the middle of a swell would otherwise take the
  // swollen size for the resting one.
  if (!_startScale) _startScale = Owner().LocalScale();
  while (IsRunning()) {
    co_await Seconds(_rhythm.waitBefore);
    co_await Swell(Owner(), *_startScale, intensity, _rhythm.growRate * animSpeed,
                   _rhythm.shrinkRate * animSpeed);
    co_await Seconds(_rhythm.waitAfter);
  }
}

}  // namespace pelvaro
