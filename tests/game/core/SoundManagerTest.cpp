/*
 * Checks which sounds and vibrations get through the player's switches, open panels, ads and the
 * app's background state. The real SoundManager plays into RecordedAudio, which keeps one-shots in
 * a list and loops by name with their volume, so silence shows either as a missing entry or as a
 * volume of 0.
 */
#include "game/core/SoundManager.h"

#include "game/core/Preferences.h"
#include "game/core/vibrationManager.h"
#include "scenes/CoreObjects.h"
#include "support/EngineTest.h"
#include "support/RecordedAudio.h"

namespace pelvaro {
namespace {

using namespace engine;
using testing::ElementsAre;

class Sound : public EngineTest {
 protected:
  SoundManager& Open() {
    Build(BuildSoundAndHaptics);
    return *SoundManager::Instance();
  }

  // Initialised with the fixture, so the recording output is in place before Open builds the
  // SoundManager.
  RecordedAudio& heard = Provide<AudioOutput>(std::make_shared<RecordedAudio>());
};

TEST_F(Sound, SwitchesSilenceEffectsAndMusicApart) {
  SoundManager::IsMusicOn.Set(0);
  SoundManager& sound = Open();
  // Switched-off music still runs as a loop at volume 0, and can be turned up later without a
  // restart.
  EXPECT_EQ(heard.loops.at("music").volume, 0);
  sound.PlayCoinCollectionSound();

  Preferences::Instance().is_uiSound_add = 0;
  sound.PlaToggleSound();
  // Back to 1, so that IsSoundOn alone accounts for the silence of the next sound.
  Preferences::Instance().is_uiSound_add = 1;
  SoundManager::IsSoundOn.Set(0);
  SoundManager::IsMusicOn.Set(1);
  Frames();
  sound.PlayBonusAppearSound();
  EXPECT_THAT(heard.oneShots, ElementsAre("coins"));
  EXPECT_FLOAT_EQ(heard.loops.at("music").volume, 0.7f);

  sound.Owner().Destroy();
  Frames();
  EXPECT_TRUE(heard.loops.empty());
}

TEST_F(Sound, PanelsMuteTheBonusTimerButNotTheNextOne) {
  SoundManager& sound = Open();
  sound.PlayBonusTimerSound();
  sound.PlayShopOpenSound();
  EXPECT_EQ(heard.loops.at("bonusTimer").volume, 0);
  sound.PlayShopCloseSound();
  EXPECT_EQ(heard.loops.at("bonusTimer").volume, 1);

  sound.PlaAllPanelOpenSound();
  // The timer ends while a panel mutes it; that mute must not carry over to the next timer.
  sound.StopBonusTimerSound();
  sound.PlaAllPanelCloseSound();
  sound.PlayBonusTimerSound();
  EXPECT_EQ(heard.loops.at("bonusTimer").volume, 1);

  SoundManager::IsSoundOn.Set(0);
  // Stopping has to remove the loop even with sound off.
  sound.StopBonusTimerSound();
  EXPECT_FALSE(heard.loops.contains("bonusTimer"));
}

TEST_F(Sound, StaysPausedUntilTheLastAdHasClosedAndTheAppIsInFront) {
  Open();
  // A resume without a pause must not count. If it did, the two pauses and one resume below would
  // balance out and the sound would return under the second ad.
  SoundManager::ResumeAudioAfterAd();
  SoundManager::PauseAudioForAd();
  SoundManager::PauseAudioForAd();
  SoundManager::ResumeAudioAfterAd();
  app->Blink();
  EXPECT_TRUE(heard.isPaused);

  app->EnterBackground();
  // The last ad closes in the background, so the sound waits for the foreground.
  SoundManager::ResumeAudioAfterAd();
  EXPECT_TRUE(heard.isPaused);
  app->EnterForeground();
  EXPECT_FALSE(heard.isPaused);
}

TEST_F(Sound, VibrationObeysItsSwitch) {
  struct Motor : Vibration {
    void Vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
    void Impact(ImpactFeedback) override {}
    void Notify(NotificationFeedback) override {}
    std::vector<int> buzzes;
  };
  const Motor& motor = Provide<Vibration>(std::make_shared<Motor>());
  vibrationManager::vibration(35.9f, ImpactFeedback::Light);
  SoundManager::IsVibrationOn.Set(0);
  SoundManager::PlayVibration(5, ImpactFeedback::Medium);
  // 35.9 is cut to 35, not rounded, and the second call leaves no entry.
  EXPECT_THAT(motor.buzzes, ElementsAre(35));
}

}  // namespace
}  // namespace pelvaro
