#include "platform/desktop/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/scene/Log.h"

namespace pelvaro {
namespace {

constexpr int kBufferFrames = 512;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr int kFadeMilliseconds = 90;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// Allows no change of format, so SDL converts for the device and clips play as they are.
bool OpenDevice() {
  return Mix_OpenAudioDevice(engine::kSampleRate, AUDIO_S16SYS, engine::kAudioChannels, kBufferFrames,
                             nullptr, 0) == 0;
}

Mix_Chunk* BorrowSamples(const engine::Samples& samples) {
  auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
  return Mix_QuickLoad_RAW(bytes, samples.size() * sizeof(samples[0]));
}

}  // namespace

/// The sound on one channel. It keeps the clip alive while the mixer reads from it.
struct MixerOutput::Voice {
  engine::SourceId source;
  engine::ClipHandle clip;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{BorrowSamples(clip->Data()), Mix_FreeChunk};
};

std::unique_ptr<MixerOutput> MixerOutput::Open() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && OpenDevice()) return std::unique_ptr<MixerOutput>(new MixerOutput);

  engine::Log::Info("No audio device, so the game plays silently: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

MixerOutput::MixerOutput() {
  Mix_AllocateChannels(kChannels);
  Mix_MasterVolume(MIX_MAX_VOLUME);
}

MixerOutput::~MixerOutput() {
  Mix_HaltChannel(kEveryChannel);
  _voices = {};
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::Play(engine::SourceId source, const engine::ClipHandle& clip, float volume, bool loop) {
  FadeOutEarlierCopies(clip);
  int channel = 0;
  while (channel < kChannels && Mix_Playing(channel)) ++channel;
  if (channel == kChannels) return;

  _voices[channel] = std::make_unique<Voice>(Voice{source, clip});
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, _voices[channel]->chunk.get(), loop ? kForever : 0);
  if (_isPaused) Mix_Pause(channel);
}

void MixerOutput::Stop(engine::SourceId source) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!IsSounding(channel, source)) continue;
    // The mixer will not fade a channel that is already silent.
    if (_isPaused || Mix_FadeOutChannel(channel, kFadeMilliseconds) == 0) Mix_HaltChannel(channel);
  }
}

void MixerOutput::SetVolume(engine::SourceId source, float volume) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (IsSounding(channel, source)) Mix_Volume(channel, MixerVolume(volume));
  }
}

void MixerOutput::SetMasterVolume(float volume) { Mix_MasterVolume(MixerVolume(volume)); }

void MixerOutput::SetPaused(bool paused) {
  _isPaused = paused;
  paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

bool MixerOutput::IsSounding(int channel, engine::SourceId source) const {
  return Mix_Playing(channel) && Mix_FadingChannel(channel) != MIX_FADING_OUT &&
         _voices[channel]->source == source;
}

/// A burst of taps would otherwise pile one clip up until the sum clips.
void MixerOutput::FadeOutEarlierCopies(const engine::ClipHandle& clip) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel) && _voices[channel]->clip == clip)
      Mix_FadeOutChannel(channel, kFadeMilliseconds);
  }
}

}  // namespace pelvaro
