/*
 * Turns a share of time into a share of the way. The curves are written as ease-in only, and Out
 * and InOut make the other forms from them. Ease settles both ends before it picks a curve.
 */
#include "engine/animation/Easing.h"

#include <cmath>

#include "engine/scene/Math.h"

namespace engine {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

// Starts by going backwards: at 0.5 it gives 0.25 * (1.35 - 1.70), about -0.09.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// At 0 the formula leaves about -0.0005, which Ease never lets through.
float Elastic(float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }

// Four arcs, each a quarter as high as the next.
float Bounce(float t) {
  // Runs from 2.75 down to 0, so the small arcs come first and the highest last.
  const float x = (1 - t) * 2.75f;
  if (x < 1) return 1 - Quad(x);
  if (x < 2) return 0.25f - Quad(x - 1.5f);
  if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
  return 0.015625f - Quad(x - 2.625f);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// The second half mirrors the first: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Ease(Easing easing, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::InSine: return Sine(t);
    case Easing::OutSine: return Out(Sine, t);
    case Easing::InOutSine: return InOut(Sine, t);
    case Easing::InQuad: return Quad(t);
    case Easing::OutQuad: return Out(Quad, t);
    case Easing::InOutQuad: return InOut(Quad, t);
    case Easing::InCubic: return Cubic(t);
    case Easing::OutCubic: return Out(Cubic, t);
    case Easing::InOutCubic: return InOut(Cubic, t);
    case Easing::InCirc: return Circ(t);
    case Easing::OutCirc: return Out(Circ, t);
    case Easing::InBack: return Back(t);
    case Easing::OutBack: return Out(Back, t);
    case Easing::InOutBack: return InOut(Back, t);
    case Easing::InElastic: return Elastic(t);
    case Easing::OutElastic: return Out(Elastic, t);
    case Easing::InBounce: return Bounce(t);
    case Easing::OutBounce: return Out(Bounce, t);
    case Easing::InOutBounce: return InOut(Bounce, t);
    // Reaches 1 at a third, 0 at two thirds and 1 again at the end.
    case Easing::Flash: return 1 - std::abs(std::fmod(3 * t, 2.0f) - 1);
  }
  return t;
}

}  // namespace engine
