/*
 * Derives the texture offset afresh from the scaled clock on each frame, so no rounding error adds
 * up.
 */
#include "game/screens/effects/UvScroll.h"

#include "engine/scene/Time.h"

namespace pelvaro {

using namespace engine;

void UvScroll::OnFrame() {
  _rend->material->offset = -Vec2{scrollSpeed_u, scrollSpeed_v} * static_cast<float>(Time::Scaled());
}

}  // namespace pelvaro
