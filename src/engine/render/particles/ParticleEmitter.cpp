/*
 * Keeps a queue of births and a clock of its own, from which every particle's age is worked out
 * anew at each draw. `Play` only raises a flag; the late frame moves the clock on, then starts,
 * runs the rate and drops groups whose longest possible life is over.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include <algorithm>

#include "engine/render/particles/Particle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Slot.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct ParticleSeeds {
  std::uint32_t next = 0;
};

}  // namespace

void ParticleEmitter::Play() { _starting = true; }

void ParticleEmitter::Stop() { _starting = _emitting = false; }

void ParticleEmitter::Emit(int count) {
  if (IsActive()) Note(count, _clock, 0);
}

void ParticleEmitter::Submit(DrawList& list) const {
  if (_births.empty()) return;
  const Mat4 here = Owner().DrawMatrix();
  for (const Birth& birth : _births) {
    for (int i = 0; i < birth.count; ++i) {
      // Subtracted as doubles, so that ages stay fine when the clock has run for long.
      const float age = static_cast<float>(_clock - birth.time) + birth.interval * static_cast<float>(i);
      SubmitParticle(style, Scatter(birth.seed, i), age, style.followEmitter ? here : birth.place, list);
    }
  }
}

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) Play();
}

void ParticleEmitter::OnLateFrame() {
  if (!IsPlaying()) return;
  const float seconds = Time::Delta() * simulationSpeed;
  _clock += seconds;
  if (std::exchange(_starting, false)) Start();
  if (_emitting) RunRate(seconds);
  while (!_births.empty() && _clock - _births.front().time >= style.lifetime.high) _births.pop_front();
  // Reached only if something was playing as this call began, so an idle object is not hidden.
  if (hideWhenDone && !IsPlaying()) SetActive(false);
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  Stop();
  Clear();
}

void ParticleEmitter::Start() {
  // A rate of 10 and a longest life of 2 give 20 particles aged 0 to 1.9 s. Playing again during a
  // run adds no second filling.
  if (style.prewarm && !_emitting && style.rate > 0) {
    Note(static_cast<int>(style.rate * style.lifetime.high), _clock, 1 / style.rate);
  }
  Note(style.burst, _clock, 0);
  _played = 0;
  _emitting = style.rate > 0;
}

void ParticleEmitter::RunRate(float seconds) {
  const bool ends = style.duration > 0 && _played + seconds >= style.duration;
  _owed += style.rate * (ends ? style.duration - _played : seconds);
  _played += seconds;
  _emitting = !ends;
  // This also guards the divisions by the rate: at a rate of 0 what is owed stays below 1.
  if (_owed < 1) return;
  const int count = static_cast<int>(_owed);
  _owed -= static_cast<float>(count);
  // A rate of 20 over 0.12 s owes 2.4: two are born, the later 0.02 s ago and the other 0.05 s
  // before it.
  Note(count, _clock - _owed / style.rate, 1 / style.rate);
}

void ParticleEmitter::Note(int count, double time, float interval) {
  if (count > 0)
    _births.push_back({time, interval, count, Slot<ParticleSeeds>().next++, Owner().WorldMatrix()});
}

}  // namespace engine
