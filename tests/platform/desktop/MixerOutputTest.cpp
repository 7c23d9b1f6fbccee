/*
 * Plays a clip of constant level through the mixer on SDL's dummy driver and checks the level that
 * comes out. The mixing happens on another thread, so a hook copies the first sample of each
 * buffer into an atomic, and the test waits until it shows the expected value.
 */
#include "platform/desktop/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "support/EngineTest.h"

namespace pelvaro {
namespace {

using namespace engine;

class Mixer : public EngineTest {
 protected:
  ~Mixer() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  static std::unique_ptr<MixerOutput> OpenOn(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return MixerOutput::Open();
  }

  static void Listen(void* level, Uint8* stream, int /*bytes*/) {
    *static_cast<std::atomic<int>*>(level) = *reinterpret_cast<std::int16_t*>(stream);
  }

  /// The mixer has a thread and a clock of its own.
  bool SettlesAt(int expected) const {
    for (int waited = 0; waited < 5000 && level != expected; ++waited) SDL_Delay(1);
    return level == expected;
  }

  // Starts at a value that no test waits for, so that having heard nothing yet cannot pass for
  // silence, which is 0.
  std::atomic<int> level = -1;
};

TEST_F(Mixer, WithNoDeviceThereIsNoOutput) { EXPECT_EQ(OpenOn("no-such-driver"), nullptr); }

TEST_F(Mixer, VolumesPausesAndStopsReachTheDevice) {
  const auto output = OpenOn("dummy");
  ASSERT_TRUE(output);
  Mix_SetPostMix(Listen, &level);
  const auto steady = std::make_shared<AudioClip>("steady", [] { return Samples(2000, 8000); });

  output->Play(1, steady, 1, true);
  EXPECT_TRUE(SettlesAt(8000));
  output->SetVolume(1, 0.5f);
  output->SetVolume(2, 0);
  // 8000 * 0.5 is heard; silencing channel 2 must not touch channel 1. With the master volume at
  // half as well, 2000 is left further down.
  EXPECT_TRUE(SettlesAt(4000));
  output->SetPaused(true);
  EXPECT_TRUE(SettlesAt(0));
  output->SetMasterVolume(0.5f);
  output->SetPaused(false);
  EXPECT_TRUE(SettlesAt(2000));
  output->Stop(1);
  EXPECT_TRUE(SettlesAt(0));
  Mix_SetPostMix(nullptr, nullptr);
}

}  // namespace
}  // namespace pelvaro
