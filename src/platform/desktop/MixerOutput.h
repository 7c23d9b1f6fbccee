#pragma once

#include <array>

#include "engine/audio/AudioOutput.h"

namespace pelvaro {

/// Sound through SDL2_mixer.
class MixerOutput final : public engine::AudioOutput {
 public:
  /// Null, after one line in the log, when there is no audio device.
  static std::unique_ptr<MixerOutput> Open();
  ~MixerOutput() override;

  void Play(engine::SourceId source, const engine::ClipHandle& clip, float volume, bool loop) override;
  void Stop(engine::SourceId source) override;
  void SetVolume(engine::SourceId source, float volume) override;
  void SetMasterVolume(float volume) override;
  void SetPaused(bool paused) override;

 private:
  static constexpr int kChannels = 24;
  struct Voice;

  MixerOutput();
  bool IsSounding(int channel, engine::SourceId source) const;
  void FadeOutEarlierCopies(const engine::ClipHandle& clip);

  std::array<std::unique_ptr<Voice>, kChannels> _voices;
  bool _isPaused = false;
};

}  // namespace pelvaro
