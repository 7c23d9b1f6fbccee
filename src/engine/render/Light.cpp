/*
 * Keeps an enabled light in the ActiveSet and records the frame of its enabling.
 */
#include "engine/render/Light.h"

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Time.h"

namespace engine {

void Light::OnEnable() {
  _shownInFrame = Time::FrameCount();
  ActiveSet<Light>::Add(*this);
}

void Light::OnDisable() { ActiveSet<Light>::Remove(*this); }

}  // namespace engine
