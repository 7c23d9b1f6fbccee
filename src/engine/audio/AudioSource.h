#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips at one volume. It falls silent when it is disabled, and so when its scene ends.
class AudioSource : public Component {
 public:
  AudioSource();

  /// Plays `clip` from its beginning, in place of all that the source was playing.
  void Play();
  /// Plays a clip once, over the rest.
  void PlayOneShot(const ClipHandle& oneShot);
  void Stop();

  float Volume() const { return _volume; }
  void SetVolume(float volume);

  ClipHandle clip;
  bool loop = false;

 protected:
  void OnDisable() override { Stop(); }

 private:
  void Send(const ClipHandle& sound, bool looped);

  SourceId _id;
  float _volume = 1;
};

}  // namespace engine
