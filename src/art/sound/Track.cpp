/*
 * Synthesises sounds into a stereo buffer of floats and converts it to 16-bit samples. Note, Pop
 * and Whoosh each supply a wave function, which Mix calls sample by sample and adds to the buffer,
 * growing it as needed; Notes is a series of calls to Note. Reverb works on what has been mixed so
 * far, so sounds added after it stay dry. Finish or FinishLoop comes last, and both scale the
 * result to a given peak in Quantise.
 */
#include "art/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>

namespace pelvaro {
namespace {

using engine::kSampleRate;
using std::numbers::pi;

constexpr double kSampleSeconds = 1.0 / kSampleRate;
constexpr double kHighestHertz = 14000;

size_t FramesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

/// From 0 to 1 with no corner at either end.
double Smooth(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// Equal steps in time give equal musical intervals: halfway from 200 to 800 Hz is 400, not 500.
// Both frequencies must be above zero.
double Slide(double fromHertz, double toHertz, double progress) {
  return fromHertz * std::pow(toHertz / fromHertz, progress);
}

/// A fading sine, computed from its last two values.
class Resonator {
 public:
  Resonator() = default;
  Resonator(double hertz, double gain, double decay) {
    const double step = 2 * pi * hertz * kSampleSeconds;
    const double fade = std::exp(-decay * kSampleSeconds);
    // The next value is 2 * fade * cos(step) times the last one, minus fade squared times the one
    // before. This avoids a call to sin for each sample.
    _lastWeight = 2 * fade * std::cos(step);
    _earlierWeight = -fade * fade;
    // The value the sine would have had one sample before its start. With _last at 0, the wave
    // then begins at zero and rises.
    _earlier = -gain * std::sin(step) / fade;
  }

  double Next() {
    const double next = _lastWeight * _last + _earlierWeight * _earlier;
    _earlier = _last;
    _last = next;
    return _earlier;
  }

 private:
  double _lastWeight = 0;
  double _earlierWeight = 0;
  double _last = 0;
  double _earlier = 0;
};

class BandPass {
 public:
  double Next(double input, double hertz) {
    constexpr double kWidth = 0.6;
    const double tuning = 2 * std::sin(pi * hertz * kSampleSeconds);
    // The order matters: the band is updated from the low value just computed. The tuning is
    // worked out anew for each sample, so the centre can slide while the filter keeps its state.
    _low += tuning * _band;
    _band += tuning * (input - _low - kWidth * _band);
    return _band;
  }

 private:
  double _low = 0;
  double _band = 0;
};

class DelayLine {
 public:
  explicit DelayLine(size_t frames) : _samples(frames) {}

  // Reads the slot that the next Push overwrites, so it must be called before Push to get the full
  // delay.
  float Oldest() const { return _samples[_position]; }
  void Push(float sample) {
    _samples[_position] = sample;
    if (++_position == _samples.size()) _position = 0;
  }

 private:
  std::vector<float> _samples;
  size_t _position = 0;
};

/// What one ear hears of a room: parallel echoes that dull as they fade, blurred by two all-pass filters.
class Room {
 public:
  Room(double seconds, size_t extraFrames) {
    constexpr double kInaudible = 0.001;
    for (size_t frames : {1129, 1259, 1381, 1493, 1601, 1733}) {
      frames += extraFrames;
      // A sound passes round the line seconds / (frames * kSampleSeconds) times, and this factor
      // makes the product of all passes 0.001. Lines of different length therefore die away in the
      // same time.
      const double feedback = std::pow(kInaudible, frames * kSampleSeconds / seconds);
      _echoes.push_back({DelayLine(frames), static_cast<float>(feedback)});
    }
    for (size_t frames : {521, 211}) _diffusers.emplace_back(frames + extraFrames);
  }

  float Next(float input) {
    constexpr float kBrightness = 0.6f;
    constexpr float kDiffusion = 0.6f;
    constexpr float kFloor = 1e-15f;  // Keeps the dying echoes out of the slow range of denormal numbers.
    float sum = 0;
    for (Echo& echo : _echoes) {
      // A low-pass filter inside the loop: high tones lose more on every pass than low ones.
      echo.dulled += kBrightness * (echo.line.Oldest() - echo.dulled);
      echo.line.Push(input + kFloor + echo.dulled * echo.feedback);
      sum += echo.dulled;
    }
    for (DelayLine& diffuser : _diffusers) {
      const float delayed = diffuser.Oldest();
      // The same factor is used forwards here and backwards two lines on, which smears the echoes
      // in time without favouring any frequency.
      const float fed = sum + kDiffusion * delayed;
      diffuser.Push(fed);
      sum = delayed - kDiffusion * fed;
    }
    return sum / _echoes.size();
  }

 private:
  struct Echo {
    DelayLine line;
    float feedback = 0;
    float dulled = 0;
  };

  std::vector<Echo> _echoes;
  std::vector<DelayLine> _diffusers;
};

}  // namespace

double Pitch(std::string_view name) {
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kSemitonesToA4 = 57;
  constexpr double kA4Hertz = 440;
  const int sharp = name[1] == '#' ? 1 : 0;
  // A letter's place in kScale is its distance from C in semitones, the spaces standing for the
  // black keys. A4 gives 9 + 12 * 4 = 57 and so 440 Hz. Names are a letter, an optional '#' and
  // one octave digit.
  const int semitones = static_cast<int>(kScale.find(name.front())) + sharp + 12 * (name.back() - '0');
  return kA4Hertz * std::exp2((semitones - kSemitonesToA4) / 12.0);
}

/// `wave` is asked for each sample in turn, by its time since the sound's start.
template <typename Wave>
void Track::Mix(Placing placing, double seconds, Wave wave) {
  const size_t first = FramesIn(placing.start);
  const size_t count = FramesIn(seconds);
  _frames.resize(std::max(_frames.size(), first + count));

  // The pan from -1 to 1 becomes a quarter turn, so the squares of both gains always add up to the
  // same power. In the middle each side gets about 0.71.
  const double angle = (placing.pan + 1) * pi / 4;
  const double left = placing.gain * std::cos(angle);
  const double right = placing.gain * std::sin(angle);
  for (size_t i = 0; i < count; ++i) {
    // Waves keep state between calls, so they must be asked once for each sample and in order.
    const double sample = wave(i * kSampleSeconds);
    _frames[first + i].left += static_cast<float>(sample * left);
    _frames[first + i].right += static_cast<float>(sample * right);
  }
}

Track& Track::Note(const Instrument& instrument, double hertz, Placing placing) {
  std::array<Resonator, std::tuple_size_v<decltype(instrument.partials)>> resonators;
  std::ranges::transform(instrument.partials, resonators.begin(), [hertz](const Partial& partial) {
    const double partialHertz = hertz * partial.ratio;
    // Partials this high are muted: the coin's ratio of 5.4 on E7 would give about 14240 Hz.
    // Unused entries of the array have no gain and stay silent as well.
    return Resonator(partialHertz, partialHertz < kHighestHertz ? partial.gain : 0, partial.decay);
  });

  const double seconds = placing.seconds + instrument.releaseSeconds;
  const double attackRate = 1 / instrument.attackSeconds;
  const double releaseRate = 1 / instrument.releaseSeconds;
  Mix(placing, seconds, [&](double time) {
    double sum = 0;
    for (Resonator& resonator : resonators) sum += resonator.Next();
    // The smaller of attack and release wins. The release starts once placing.seconds have passed,
    // and both times must be above zero.
    return sum * Smooth(std::min(time * attackRate, (seconds - time) * releaseRate));
  });
  return *this;
}

Track& Track::Notes(const Instrument& instrument, std::string_view names, double gap, Placing placing) {
  constexpr double kSpread = 0.6;
  // Counts the spaces, so names must be separated by exactly one for the pan to stay centred.
  const double count = std::ranges::count(names, ' ') + 1;
  // Three notes are placed 0.2 to the left of the given pan, on it, and 0.2 to the right.
  placing.pan -= kSpread / 2 * (count - 1) / count;

  std::istringstream words{std::string(names)};
  for (std::string name; words >> name;) {
    Note(instrument, Pitch(name), placing);
    placing.start += gap;
    placing.pan += kSpread / count;
  }
  return *this;
}

Track& Track::Pop(double fromHertz, double toHertz, Placing placing) {
  constexpr double kAttackSeconds = 0.004;
  double phase = 0;
  Mix(placing, placing.seconds, [&](double time) {
    const double progress = time / placing.seconds;
    // The phase is summed up because the pitch changes all the time. The square root makes the
    // slide fast at first: half of it is done after a quarter of the time.
    phase += 2 * pi * Slide(fromHertz, toHertz, std::sqrt(progress)) * kSampleSeconds;
    return std::sin(phase) * Smooth(time / kAttackSeconds) * (1 - progress) * (1 - progress);
  });
  return *this;
}

Track& Track::Whoosh(double fromHertz, double toHertz, Placing placing) {
  constexpr double kLoudestAt = 0.35;
  BandPass first;
  BandPass second;
  Mix(placing, placing.seconds, [&](double time) {
    const double progress = time / placing.seconds;
    const double hertz = Slide(fromHertz, toHertz, progress);
    // Rises for the first 35 percent of the sound and falls for the rest, reaching zero at both
    // ends.
    const double swell = Smooth(std::min(progress / kLoudestAt, (1 - progress) / (1 - kLoudestAt)));
    return second.Next(first.Next(Noise(), hertz), hertz) * swell;
  });
  return *this;
}

Track& Track::Reverb(double amount, double seconds) {
  constexpr size_t kRightEarFrames = 29;
  Room left(seconds, 0);
  Room right(seconds, kRightEarFrames);
  // Makes room for the echoes to ring out after the last sound.
  _frames.resize(_frames.size() + FramesIn(seconds));
  for (Frame& frame : _frames) {
    // Both ears must be read before either is changed, or the right room would hear the left one's
    // echo.
    const float input = static_cast<float>(amount) * (frame.left + frame.right);
    frame.left += left.Next(input);
    frame.right += right.Next(input);
  }
  return *this;
}

engine::Samples Track::Finish(double peak) {
  constexpr int kQuietSample = 2;
  engine::Samples samples = Quantise(peak);
  while (samples.size() > engine::kAudioChannels &&
         std::max(std::abs(samples.end()[-1]), std::abs(samples.end()[-2])) <= kQuietSample) {
    samples.resize(samples.size() - engine::kAudioChannels);
  }
  // The last frame is zero, so the clip ends in silence even where the trimming stopped at a
  // louder sample.
  samples.resize(samples.size() + engine::kAudioChannels);
  return samples;
}

engine::Samples Track::FinishLoop(double peak, double seconds) {
  const size_t length = FramesIn(seconds);
  for (size_t i = length; i < _frames.size(); ++i) {
    // The modulo folds in tails of any length, even several times the loop. This must come before
    // the resize, which would cut them off, or add silence if the track is shorter than the loop.
    _frames[i % length].left += _frames[i].left;
    _frames[i % length].right += _frames[i].right;
  }
  _frames.resize(length);
  return Quantise(peak);
}

engine::Samples Track::Quantise(double peak) const {
  // Starting above zero avoids a division by zero for a silent track.
  float loudest = std::numeric_limits<float>::epsilon();
  for (const Frame& frame : _frames)
    loudest = std::max({loudest, std::abs(frame.left), std::abs(frame.right)});
  // One scale serves both ears, which keeps the balance; a peak of 0.42 puts the loudest sample at
  // about 13762.
  const double scale = peak * std::numeric_limits<std::int16_t>::max() / loudest;

  engine::Samples samples;
  samples.reserve(_frames.size() * engine::kAudioChannels);
  for (const Frame& frame : _frames) {
    samples.push_back(static_cast<std::int16_t>(std::lrint(frame.left * scale)));
    samples.push_back(static_cast<std::int16_t>(std::lrint(frame.right * scale)));
  }
  return samples;
}

double Track::Noise() {
  // A xorshift generator: its state must not be zero, since it would then stay zero for good.
  _noiseState ^= _noiseState << 13;
  _noiseState ^= _noiseState >> 17;
  _noiseState ^= _noiseState << 5;
  return 2.0 * _noiseState / std::numeric_limits<std::uint32_t>::max() - 1;
}

}  // namespace pelvaro
