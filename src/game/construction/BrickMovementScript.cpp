/*
 * Moves a brick frame by frame to a hover point, then tweens it down and swaps it for the target
 * object.
 */
#include "game/construction/BrickMovementScript.h"

#include "engine/scene/Time.h"
#include "game/world/PathFollower.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kMovingSpeed = 10;
constexpr float kDropHeight = 0.4f;
constexpr float kDropSeconds = 0.12f;
const Vec3 kOutOfSight{0, -100, 0};

}  // namespace

void BrickMovementScript::SetBrickPosition(Object& target, Vec3 upPos) {
  // A place at height 2 gives a hover point at 2.4, and the drop takes off the same 0.4.
  _upPosition = upPos + kUp * kDropHeight;
  _targetObject = target;
  _placeBrick = false;
  SetActive(true);
}

void BrickMovementScript::OnFrame() {
  if (_placeBrick) return;
  Owner().SetPosition(MoveTowards(Owner().Position(), _upPosition, kMovingSpeed * Time::Delta()));
  if (glm::distance(Owner().Position(), _upPosition) >= PathFollower::kReach) return;

  // Set before the tween starts, so that OnFrame does not pull against it.
  _placeBrick = true;
  Tween().Position(_upPosition - kUp * kDropHeight, kDropSeconds).Ease(Easing::OutCubic).Then([this] {
    Land();
  });
}

void BrickMovementScript::Land() {
  Owner().SetActive(false).SetPosition(kOutOfSight);
  if (_targetObject) _targetObject->SetActive(true);
}

}  // namespace pelvaro
