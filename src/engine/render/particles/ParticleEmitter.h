#pragma once

#include <cstdint>
#include <deque>
#include <utility>

#include "engine/render/Drawable.h"
#include "engine/render/particles/ParticleStyle.h"

namespace engine {

/// Throws out particles, in scaled time. A frame only notes when and where some were born; their flight is
/// worked out when they are drawn. So they cost next to nothing with no renderer, and a change of `style`
/// also changes those in the air. Hiding the object removes them.
class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleStyle style = {}) : style(std::move(style)) {}

  /// Starts the burst and the rate anew, late in this frame, so the object may still be moved.
  void Play();
  /// Lets no more be born; those in the air fly on.
  void Stop();
  void Clear() { _births.clear(); }
  /// That many at once, from where the object is now.
  void Emit(int count);

  /// Whether more will be born or some may still be in the air.
  bool IsPlaying() const { return _starting || _emitting || !_births.empty(); }

  void Submit(DrawList& list) const override;

  ParticleStyle style;
  float simulationSpeed = 1;
  bool playOnEnable = true;
  /// Hides the object when it has played to the end, so that showing it plays it again.
  bool hideWhenDone = false;

 protected:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  /// Particles born in one place, the first at `time` and each next one `interval` earlier.
  struct Birth {
    double time = 0;
    float interval = 0;
    int count = 0;
    std::uint32_t seed = 0;
    Mat4 place{1};
  };

  void Start();
  void RunRate(float seconds);
  void Note(int count, double time, float interval);

  std::deque<Birth> _births;
  double _clock = 0;
  float _played = 0;
  /// The part of a particle that the rate still owes.
  float _owed = 0;
  bool _starting = false;
  bool _emitting = false;
};

}  // namespace engine
