/*
 * Drives a burst of icons from its age alone: on each frame Place works out position, scale, tilt
 * and visibility afresh, so no error builds up. OnEnable resets the age and finds the goal before
 * the first Place, which reads it.
 */
#include "art/widgets/FlyIn.h"

#include <cmath>

#include "engine/animation/Easing.h"
#include "engine/render/Scatter.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/Canvas.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kIcons = 14;
constexpr float kIconSize = 112;
constexpr float kBurstRadius = 260;
constexpr float kBurstSeconds = 0.35f;
constexpr float kFirstDeparture = 0.4f;
constexpr float kSecondsBetweenDepartures = 0.045f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kScaleAtGoal = 0.7f;
/// The golden angle, which spreads any number of points evenly.
constexpr float kTurnBetweenIcons = 2.4f;

float Departure(int index) { return kFirstDeparture + kSecondsBetweenDepartures * static_cast<float>(index); }

}  // namespace

void FlyIn::OnEnable() {
  _age = 0;
  FindGoal();
  for (int i = 0; i < Owner().ChildCount(); ++i) Place(i);
}

void FlyIn::FindGoal() {
  Object& screen = Owner().FindAbove<Canvas>()->Owner();
  for (const std::string& name : _goalNames) {
    _goal = screen.Find(name);
    // Each turn overwrites the goal, so if none is active the last lookup stands.
    if (_goal && _goal->IsActive()) return;
  }
}

void FlyIn::OnFrame() {
  _age += Time::UnscaledDelta();
  for (int i = 0; i < Owner().ChildCount(); ++i) Place(i);
  // With 14 icons this is 0.4 + 14 * 0.045 + 0.5 = 1.53 seconds, one step after the last icon,
  // index 13, lands at 1.485.
  if (_age > Departure(Owner().ChildCount()) + kFlightSeconds) SetActive(false);
}

void FlyIn::Place(int index) const {
  Object& icon = Owner().Child(index);
  const float angle = kTurnBetweenIcons * static_cast<float>(index);
  // The square root gives each icon an equal share of the disc's area: index 0 ends up 49 from the
  // middle, index 13 at 255.
  const float radius = kBurstRadius * std::sqrt((static_cast<float>(index) + 0.5f) / kIcons);
  const float burst = Ease(Easing::OutBack, Clamp01(_age / kBurstSeconds));
  const Vec3 scattered = Vec3{std::cos(angle), std::sin(angle), 0} * radius * burst;

  const float flown = Clamp01((_age - Departure(index)) / kFlightSeconds);
  // Worked out on every call, so a goal that moves during the flight is still met.
  const Vec3 goal = icon.Get<Box>().LocalPositionFor(_goal->Get<Box>().ScreenRect().Centre());
  icon.SetLocalPosition(Lerp(scattered, goal, Ease(Easing::InBack, flown)));
  icon.SetLocalScale(burst * Lerp(1.0f, kScaleAtGoal, flown));
  icon.SetLocalAngles({0, 0, Scatter(index).Between(-25, 25) * (1 - flown)});
  // An icon that has landed comes back at the next showing, as an age of 0 makes `flown` 0.
  icon.SetActive(flown < 1);
}

Object& AddFlyIn(Parent parent, std::string name, const Sprite& icon, std::vector<std::string> goalNames) {
  Object& handful = AddBox(parent, std::move(name)).Hidden().Owner();
  for (int i = 0; i < kIcons; ++i) AddImage(handful, "flying", icon).Sized(kIconSize);
  handful.Add<FlyIn>(std::move(goalNames));
  return handful;
}

}  // namespace pelvaro
