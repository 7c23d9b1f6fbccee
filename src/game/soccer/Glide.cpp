/*
 * The last step may carry t past 1; smoothstep clamps it, so the final call gets exactly 1.
 */
#include "game/soccer/Glide.h"

#include "engine/scene/Math.h"
#include "engine/scene/Time.h"

namespace pelvaro {

using namespace engine;

Routine Glide(float speed, std::function<void(float)> apply) {
  for (float t = 0; t < 1;) {
    t += Time::Delta() * speed;
    apply(glm::smoothstep(0.0f, 1.0f, t));
    co_await NextFrame();
  }
}

}  // namespace pelvaro
