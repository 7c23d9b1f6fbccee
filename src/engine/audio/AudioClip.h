#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;
inline constexpr int kAudioChannels = 2;

/// Left and right samples in turn, at kSampleRate.
using Samples = std::vector<std::int16_t>;

/// A named sound. Its samples are made when an output first asks for them, so a silent run pays nothing.
class AudioClip {
 public:
  /// `make` may run on another thread, and must touch nothing but its own result.
  AudioClip(std::string name, std::function<Samples()> make);
  ~AudioClip();

  const std::string& Name() const { return _name; }
  const Samples& Data() const;

  /// Starts making the samples beside the game, so that a long clip holds up no frame.
  void MakeAhead() const;

 private:
  struct Result;

  std::string _name;
  std::function<Samples()> _make;
  mutable std::unique_ptr<Result> _result;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
