/*
 * After a random wait of up to 0.7 seconds, two methods hand over to each other without end. Each
 * stores its tween in _step, so OnDisable can break the chain by killing that one.
 */
#include "game/screens/effects/ScalePulseAnimation.h"

#include "engine/scene/Random.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kSwellSeconds = 0.35f;
constexpr float kLongestDelay = 0.7f;

}  // namespace

// Drawn once, so the object keeps the same offset each time it is shown.
void ScalePulseAnimation::OnCreate() { _randomDelay = Random().Range(0.0f, kLongestDelay); }

void ScalePulseAnimation::OnEnable() {
  Owner().SetLocalScale(Start_Scale);
  _step = Tween().Wait(_randomDelay).Then([this] { ScaleUp(); });
}

void ScalePulseAnimation::ScaleUp() {
  _step = Tween().Scale(End_Scale, kSwellSeconds).Ease(Easing::Linear).Then([this] { ScaleDown(); });
}

void ScalePulseAnimation::ScaleDown() {
  _step = Tween().Scale(Start_Scale, delay).Ease(Easing::Linear).Then([this] { ScaleUp(); });
}

}  // namespace pelvaro
