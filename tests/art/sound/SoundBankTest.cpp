/*
 * Checks the raw samples of the sound bank's clips. Each effect must differ from the others, be
 * neither too faint nor too loud, and begin and end near silence, while the music must be long
 * enough and loop smoothly. Both tests measure loudness with the same peak helper.
 */
#include "art/sound/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pelvaro {
namespace {

using engine::kAudioChannels;
using engine::Samples;

constexpr int kFullScale = 32767;

// Needs at least one sample. The lowest is negated as an int, so -32768 gives 32768 and does not
// overflow.
int Peak(const Samples& samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max<int>(-lowest, highest);
}

TEST(SoundBank, EffectsAreDistinctAndAudibleAndStartAndEndInSilence) {
  const SoundBank bank;
  std::set<Samples> heard;
  for (const auto& clip : {bank.bonusTimer, bank.bonusAppear, bank.tutorial, bank.openShop, bank.closeShop,
                           bank.coins, bank.gems, bank.upgrade, bank.openPanel, bank.closePanel, bank.toggle,
                           bank.limitedOffer, bank.vipOffer, bank.gemsShortage, bank.vipWelcome}) {
    SCOPED_TRACE(clip->Name());
    const Samples& samples = clip->Data();
    // The set compares whole clips sample by sample, so a second effect with identical sound fails
    // to insert.
    EXPECT_TRUE(heard.insert(samples).second);
    EXPECT_GT(Peak(samples), kFullScale / 20);
    EXPECT_LT(Peak(samples), kFullScale / 2);
    EXPECT_LT(Peak(Samples(samples.begin(), samples.begin() + 8)), kFullScale / 500);
    EXPECT_LT(Peak(Samples(samples.end() - 8, samples.end())), kFullScale / 500);
  }
}

TEST(SoundBank, TheMusicRunsHalfAMinuteAndJoinsUpWithoutAClick) {
  const Samples music = SoundBank().music->Data();
  ASSERT_GE(music.size(), 30u * engine::kSampleRate * kAudioChannels);
  EXPECT_LT(Peak(music), kFullScale / 2);

  // A click is a sharp bend in the wave: the seam must bend no more than the moments around it.
  const int length = static_cast<int>(music.size());
  const auto bend = [&](int frame) {
    // Adding the length before the remainder wraps negative frames, so frame -1 reads the left
    // sample of the last frame.
    const auto left = [&](int at) { return music[(at * kAudioChannels + length) % length]; };
    return std::abs(left(frame - 1) - 2 * left(frame) + left(frame + 1));
  };
  int sharpestNearby = 0;
  for (int frame = 2; frame < 200; ++frame)
    sharpestNearby = std::max({sharpestNearby, bend(frame), bend(-frame)});
  // Bends at -1 and 0 are the two whose three samples straddle the seam.
  EXPECT_LE(std::max(bend(-1), bend(0)), sharpestNearby);
}

}  // namespace
}  // namespace pelvaro
