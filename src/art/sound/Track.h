#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "art/sound/Instrument.h"
#include "engine/audio/AudioClip.h"

namespace pelvaro {

/// The frequency of a note name such as "C4" or "F#5".
double Pitch(std::string_view name);

/// When, how long and how loud a sound is, and where: `pan` runs from -1 (left) to 1 (right).
struct Placing {
  double start = 0;
  double seconds = 0;
  double gain = 1;
  double pan = 0;
};

/// A stereo sound under construction. It grows to hold whatever is added.
class Track {
 public:
  /// The instrument's release follows the time given.
  Track& Note(const Instrument& instrument, double hertz, Placing placing);

  /// Notes named in `names` ("C4 E4 G4"), each `gap` seconds after the last and spread from left to right.
  Track& Notes(const Instrument& instrument, std::string_view names, double gap, Placing placing);

  /// A bubble: a fading sine that slides from one pitch to another.
  Track& Pop(double fromHertz, double toHertz, Placing placing);

  /// Air: a swell of noise whose band slides from one pitch to another.
  Track& Whoosh(double fromHertz, double toHertz, Placing placing);

  /// Puts all that was added so far into a room whose echoes die away in `seconds`.
  Track& Reverb(double amount, double seconds);

  /// Scaled so that the loudest sample is `peak` of full scale, and ending in silence.
  engine::Samples Finish(double peak);

  /// The same for a loop of this length: what rings past the end is heard over the beginning.
  engine::Samples FinishLoop(double peak, double seconds);

 private:
  struct Frame {
    float left = 0;
    float right = 0;
  };

  template <typename Wave>
  void Mix(Placing placing, double seconds, Wave wave);
  engine::Samples Quantise(double peak) const;
  double Noise();

  std::vector<Frame> _frames;
  std::uint32_t _noiseState = 1;  // Apart from the game's chance: making a sound must not change a run.
};

}  // namespace pelvaro
