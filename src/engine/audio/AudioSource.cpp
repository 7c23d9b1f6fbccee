/*
 * Passes a component's wishes to the current output under the source's own id, and drops them when
 * there is no output.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

AudioSource::AudioSource() : _id(++Audio::Current()._lastSource) {}

void AudioSource::Play() {
  Stop();
  Send(clip, loop);
}

void AudioSource::PlayOneShot(const ClipHandle& oneShot) { Send(oneShot, false); }

void AudioSource::Stop() {
  if (AudioOutput* output = Audio::Output()) output->Stop(_id);
}

void AudioSource::SetVolume(float volume) {
  // The volume is kept even without an output, so later sounds start with it.
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (AudioOutput* output = Audio::Output()) output->SetVolume(_id, _volume);
}

void AudioSource::Send(const ClipHandle& sound, bool looped) {
  AudioOutput* output = Audio::Output();
  // A sound asked for while the source is off is dropped, not kept for later.
  if (output && sound && IsActive() && IsEnabled()) output->Play(_id, sound, _volume, looped);
}

}  // namespace engine
