#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/System.h"

namespace engine {

/// The listener: all sound at once. It is heard through the `AudioOutput` service, if one was provided,
/// and is held while the app is paused.
class Audio final : public System {
 public:
  static Audio& Current();

  float ListenerVolume() const { return _listenerVolume; }
  void SetListenerVolume(float volume);

  bool IsPaused() const { return _isPaused; }
  void SetPaused(bool paused);

  /// Gets a long clip ready in the background, when there is anything to play it on.
  void Prepare(const AudioClip& clip) const;

  void Suspended() override { SetSuspended(true); }
  void Resumed() override { SetSuspended(false); }

 private:
  friend class AudioSource;

  static AudioOutput* Output();
  void SetSuspended(bool suspended);
  void ApplyPause() const;

  float _listenerVolume = 1;
  bool _isPaused = false;
  bool _isSuspended = false;
  SourceId _lastSource = 0;
};

}  // namespace engine
