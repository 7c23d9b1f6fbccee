/*
 * Answers from the running app's single State; only the scale is set here.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Slot.h"

namespace engine {

// Code shared by both kinds of hook can use this: a physics step sees 0.02 whatever the frame
// took.
float Time::Delta() {
  const auto& state = Slot<State>();
  return state.inStep ? kPhysicsStep : state.delta;
}

float Time::UnscaledDelta() { return Slot<State>().unscaledDelta; }
double Time::Scaled() { return Slot<State>().scaled; }
double Time::Unscaled() { return Slot<State>().unscaled; }
double Time::Real() { return Slot<State>().real; }

Moment Time::Wall() {
  const auto& state = Slot<State>();
  return state.followsSystemClock ? std::chrono::system_clock::now() : state.wall;
}

float Time::Scale() { return Slot<State>().scale; }
// A scale of -1 becomes 0, so time can stop but not run backwards.
void Time::SetScale(float scale) { Slot<State>().scale = std::max(scale, 0.0f); }
std::int64_t Time::FrameCount() { return Slot<State>().frame; }

}  // namespace engine
