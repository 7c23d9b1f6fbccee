/*
 * Moves a coin in two phases: a pop from scale 0, whose end sets the flag, and a flight stepped
 * each frame until the goal is nearer than 0.1.
 */
#include "game/screens/effects/CoinsMove.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/core/vibrationManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kShortestPop = 0.1f;
constexpr float kLongestPop = 0.25f;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void CoinsMove::OnEnable() {
  // Cleared first, or a coin shown again would already fly during its pop.
  _isMove = false;
  Owner().SetLocalPosition(_startPosition).SetLocalScale(0);
  Tween().Scale(1, Random().Range(kShortestPop, kLongestPop)).Ease(Easing::OutBounce).Then([this] {
    Move();
  });
}

void CoinsMove::OnFrame() {
  if (!_isMove) return;
  // Converted to the coin's own space on each frame, so a destination that moves is still reached.
  const Vec3 goal = Owner().Get<Box>().LocalPositionFor(destination->ScreenRect().Centre());
  Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), goal, moveSpeed * Time::Delta()));
  if (glm::distance(Owner().LocalPosition(), goal) >= kArrivalDistance) return;
  vibrationManager::vibration(2, ImpactFeedback::Light);
  SetActive(false);
}

}  // namespace pelvaro
