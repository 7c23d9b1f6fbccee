/*
 * Keeps the listener's volume and pause, and passes them on to the output service when there is
 * one.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/scene/Slot.h"

namespace engine {

Audio& Audio::Current() { return Slot<Audio>(); }

void Audio::SetListenerVolume(float volume) {
  _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
  if (AudioOutput* output = Output()) output->SetMasterVolume(_listenerVolume);
}

void Audio::SetPaused(bool paused) {
  _isPaused = paused;
  ApplyPause();
}

void Audio::Prepare(const AudioClip& clip) const {
  if (Output()) clip.MakeAhead();
}

AudioOutput* Audio::Output() { return FindService<AudioOutput>(); }

void Audio::SetSuspended(bool suspended) {
  _isSuspended = suspended;
  ApplyPause();
}

void Audio::ApplyPause() const {
  // The two reasons are kept apart, so coming back from suspension does not lift a pause that was
  // set by SetPaused.
  if (AudioOutput* output = Output()) output->SetPaused(_isPaused || _isSuspended);
}

}  // namespace engine
