/*
 * Each frame follows at most one transition, moves the clock on, poses the joints and raises the
 * events the clock passed. Play, a transition and hiding all change state through Enter, which
 * restarts the clock, notes where the joints stand and counts the entry. States must be added
 * before the transitions that name them, because names become indices at once.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

Animator& Animator::AddState(std::string name, Clip clip) {
  if (clip.seconds <= 0) throw std::invalid_argument("The clip " + name + " has no length");
  // RaiseEvents calls cues in list order; the stable sort keeps those of one moment in the order
  // given.
  std::ranges::stable_sort(clip.events, {}, &Clip::Cue::seconds);
  _states.push_back({std::move(name), std::move(clip), {}});
  return *this;
}

Animator& Animator::AddTransition(std::string_view from, std::string_view to, std::string parameter,
                                  bool value) {
  _states[IndexOf(from)].transitions.push_back({IndexOf(to), std::move(parameter), value});
  return *this;
}

Animator& Animator::AddJoint(Object& joint) {
  _joints.push_back({joint, PlacingOf(joint), PlacingOf(joint)});
  return *this;
}

void Animator::Play(std::string_view state) { Enter(IndexOf(state)); }

void Animator::SetBool(std::string_view parameter, bool value) {
  _parameters[std::string(parameter)] = value;
}

bool Animator::GetBool(std::string_view parameter) const {
  const auto found = _parameters.find(parameter);
  return found != _parameters.end() && found->second;
}

void Animator::OnFrame() {
  if (_states.empty()) return;
  FollowTransitions();
  const double before = _time;
  _time += Time::Delta() * speed;
  Pose();
  // False means an event has already entered a state, so the clip's own successor must not replace
  // it.
  if (!RaiseEvents(before, _time)) return;
  const Clip& clip = _states[_current].clip;
  // Strictly later, because RaiseEvents leaves out its upper bound: a cue at the very end is
  // raised before the clip is left.
  if (!clip.loop && _time > clip.seconds && !clip.next.empty()) Play(clip.next);
}

void Animator::OnDisable() {
  Enter(0);
  // Must follow Enter, which turns gliding on; the first state then shows at once when the object
  // returns.
  _gliding = false;
}

Animator::Placing Animator::PlacingOf(const Object& object) {
  return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void Animator::Place(Object& object, const Placing& placing) {
  object.SetLocalPosition(placing.position).SetLocalRotation(placing.rotation).SetLocalScale(placing.scale);
}

std::size_t Animator::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(_states, state, &NamedState::name);
  if (found == _states.end()) throw std::invalid_argument("No animation state " + std::string(state));
  return static_cast<std::size_t>(found - _states.begin());
}

void Animator::Enter(std::size_t state) {
  _current = state;
  _time = 0;
  _gliding = true;
  // A count, unlike the index, also shows that the same state was entered again.
  ++_entries;
  for (Joint& joint : _joints) {
    if (joint.object) joint.glidesFrom = PlacingOf(*joint.object);
  }
}

void Animator::FollowTransitions() {
  for (const Transition& transition : _states[_current].transitions) {
    // The first match wins, so the order of adding is the priority.
    if (GetBool(transition.parameter) == transition.value) return Enter(transition.to);
  }
}

void Animator::Pose() {
  std::erase_if(_joints, [](const Joint& joint) { return !joint.object; });
  for (const Joint& joint : _joints) Place(*joint.object, joint.rest);

  const Clip& clip = _states[_current].clip;
  const double rounds = _time / clip.seconds;
  // A looping clip of 0.6 seconds at 1.5 has played 2.5 rounds and gets 0.5; without looping it
  // gets 1.
  if (clip.pose)
    clip.pose(static_cast<float>(clip.loop ? rounds - std::floor(rounds) : std::min(rounds, 1.0)));

  if (!_gliding || _time >= glideSeconds) return;
  const float share = glm::smoothstep(0.f, glideSeconds, static_cast<float>(_time));
  for (const Joint& joint : _joints) {
    const Placing& from = joint.glidesFrom;
    // The clip has just posed the joint, so where it stands now is the goal of the glide.
    const Placing to = PlacingOf(*joint.object);
    Place(*joint.object, {Lerp(from.position, to.position, share),
                          glm::slerp(from.rotation, to.rotation, share), Lerp(from.scale, to.scale, share)});
  }
}

bool Animator::RaiseEvents(double from, double to) {
  const Clip& clip = _states[_current].clip;
  const unsigned entries = _entries;
  const double lastRound = clip.loop ? std::floor(to / clip.seconds) : 0;
  // An event at the very end of a round falls at the start of the next.
  const double firstRound = clip.loop ? std::max(0.0, std::floor(from / clip.seconds) - 1) : 0;
  for (double round = firstRound; round <= lastRound; ++round) {
    for (const Clip::Cue& cue : clip.events) {
      const double moment = round * clip.seconds + cue.seconds;
      // Half open, so a cue on the border of two frames is raised in the later one only.
      if (moment >= from && moment < to) cue.action();
      if (_entries != entries) return false;
    }
  }
  return true;
}

}  // namespace engine
