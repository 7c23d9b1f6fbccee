/*
 * Chains two strokes of 0.25 seconds through their completion callbacks: up with one picture, down
 * with another, then back to the resting look.
 */
#include "game/screens/effects/BladeMovementManager.h"

namespace pelvaro {

using namespace engine;

namespace {

const Vec3 kRaised{0, -150, 0};
const Vec3 kDropped{0, -295, 0};
constexpr float kStrokeSeconds = 0.25f;

}  // namespace

void BladeMovementManager::PlayAnimation() {
  LookLike(*upBladeSprite);
  blade->Tween().LocalPosition(kRaised, kStrokeSeconds).Ease(Easing::Linear).Then([this] {
    // Only the picture changes here; the size stays that of upBladeSprite until the drop has
    // ended.
    blade->sprite = downBladeSprite->sprite;
    blade->Tween().LocalPosition(kDropped, kStrokeSeconds).Ease(Easing::InOutBounce).Then([this] {
      LookLike(*currentBlade);
    });
  });
}

void BladeMovementManager::LookLike(const Image& model) const {
  const Vec2 size = model.Frame().Size();
  blade->Sized(size.x, size.y).sprite = model.sprite;
}

}  // namespace pelvaro
