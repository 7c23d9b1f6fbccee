/*
 * Drives a text's scale from two clocks that restart whenever it is enabled: its age pops it up,
 * the time left shrinks it, and the scale is the product of both. Enabled texts share one active
 * set, through which a new one finds its neighbours and cuts their time short.
 */
#include "art/world/FloatingText.h"

#include <algorithm>

#include "engine/animation/Easing.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Time.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kPopSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.15f;
/// How near two texts may be, across and up the screen, in units of the world.
const Vec2 kRoom{3.6f, 1.1f};

}  // namespace

void FloatingText::OnEnable() {
  _age = 0;
  _left = _lifetime;
  Owner().SetLocalScale(0);
  // Must come before joining the set, or the text would find itself at distance zero and cut its
  // own life to 0.15 seconds. The object must already be in place when it is enabled.
  MakeRoom();
  ActiveSet<FloatingText>::Add(*this);
}

void FloatingText::OnDisable() { ActiveSet<FloatingText>::Remove(*this); }

void FloatingText::OnFrame() {
  _age += Time::Delta();
  _left -= Time::Delta();
  const float popped = Ease(Easing::OutBack, Clamp01(_age / kPopSeconds));
  Owner().SetLocalScale(popped * Clamp01(_left / kShrinkSeconds));
}

void FloatingText::MakeRoom() const {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // Turns offsets into the camera's axes, so that x is across and y is up the screen; depth is
  // dropped.
  const Quat toView = glm::conjugate(camera->Owner().Rotation());
  for (FloatingText* older : ActiveSet<FloatingText>::All()) {
    const Vec2 apart = glm::abs(toView * (older->Owner().Position() - Owner().Position()));
    // Taking the smaller value never lengthens the life of a text that is already shrinking.
    if (glm::all(glm::lessThan(apart, kRoom))) older->_left = std::min(older->_left, kShrinkSeconds);
  }
}

}  // namespace pelvaro
