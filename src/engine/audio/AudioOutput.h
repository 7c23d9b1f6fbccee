#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

/// Tells one AudioSource's sounds from another's.
using SourceId = int;

/// Where sound goes. It only listens: nothing in the game waits for it or reads from it.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Adds a sound to those the source is already playing. Volumes run from 0 to 1.
  virtual void Play(SourceId source, const ClipHandle& clip, float volume, bool loop) = 0;

  /// Both act on every sound of the source.
  virtual void Stop(SourceId source) = 0;
  virtual void SetVolume(SourceId source, float volume) = 0;

  virtual void SetMasterVolume(float volume) = 0;

  /// Holds every sound where it is, also those that start meanwhile.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
