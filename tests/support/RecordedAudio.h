/*
 * Notes what the game plays instead of sounding it: a loop stays listed under its clip's name
 * until its source is stopped, while a one-shot joins a list that nothing here empties.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

/// An audio output that only takes notes: `Provide<AudioOutput>(std::make_shared<RecordedAudio>())`.
class RecordedAudio final : public engine::AudioOutput {
 public:
  struct Loop {
    engine::SourceId source = 0;
    float volume = 0;
  };

  void Play(engine::SourceId source, const engine::ClipHandle& clip, float volume, bool loop) override {
    if (loop) {
      // A clip looped from a second source takes over the first one's entry, and stopping the
      // first source then removes nothing.
      loops[clip->Name()] = {source, volume};
    } else {
      oneShots.push_back(clip->Name());
    }
  }

  void Stop(engine::SourceId source) override {
    std::erase_if(loops, [source](const auto& entry) { return entry.second.source == source; });
  }

  void SetVolume(engine::SourceId source, float volume) override {
    for (auto& [name, loop] : loops) {
      if (loop.source == source) loop.volume = volume;
    }
  }

  void SetMasterVolume(float) override {}
  void SetPaused(bool paused) override { isPaused = paused; }

  std::vector<std::string> oneShots;
  /// Those that are playing, by clip name.
  std::map<std::string, Loop> loops;
  bool isPaused = false;
};
