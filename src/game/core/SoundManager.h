/*
 * Offers the game one named call per interface sound, each tied to its own clip and sent through a
 * shared private path that checks the switches. Music and the two bonus sounds have sources of
 * their own, so their volume or playback can change without touching the one-shot clips. The
 * switches, the ad pauses and the vibration calls are static and need no instance; the rest goes
 * through the component in the scene.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Singleton.h"
#include "engine/storage/Stored.h"
#include "platform/device/Vibration.h"

namespace pelvaro {

/// The game scene's music and interface sounds, under the player's switches and the sound tunables.
class SoundManager : public engine::Component, public engine::Singleton<SoundManager> {
 public:
  static constexpr float kMusicVolume = 0.7f;

  // These three switches read as on until something else is stored. vibrationManager reads
  // IsVibrationOn from here.
  static constexpr engine::StoredInt IsSoundOn{"IsSoundOn", 1};
  static constexpr engine::StoredInt IsMusicOn{"IsMusicOn", 1};
  static constexpr engine::StoredInt IsVibrationOn{"IsVibrationOn", 1};

  void playVipSound() { PlayOneShot(clipVipSubscriptionSound); }
  void playVipSubscriberSound() { PlayOneShot(clipVipSubscriberSound); }
  void playGemsShortageSound() { PlayOneShot(clipGemsShortageSound); }
  void PlayTutorialSound() { PlayOneShot(clipTutorial); }
  void PlayCoinCollectionSound() { PlayOneShot(clipCoinCollection); }
  void PlayGemsCollectionSound() { PlayOneShot(clipGemsCollection); }
  void PlayUpgradeButtonSound() { PlayOneShot(clipUpGradeButton); }
  void PlaToggleSound() { PlayOneShot(clipToggleButton); }
  void PlayLimitedOfferAnimationSound() { PlayOneShot(clipLimitedOfferAnimationSound); }

  // A ticking bonus timer is mute from an opening to the next closing.
  void PlayShopOpenSound() { PlayOpening(clipOpenShop); }
  void PlayShopCloseSound() { PlayClosing(clipCloseShop); }
  void PlaAllPanelOpenSound() { PlayOpening(clipAllPanelOpen); }
  void PlaAllPanelCloseSound() { PlayClosing(clipAllPanelClose); }

  void PlayBonusAppearSound();
  void PlayBonusTimerSound();
  void StopBonusTimerSound();

  void PlayBackGroundMusic();
  /// Sets the music's volume by the player's switch.
  void checkIsMusicOn();

  // All audio is held while any ad's request is open. The count outlives the scene.
  static void PauseAudioForAd();
  // Call once for each PauseAudioForAd; audio resumes when the last open request is released.
  static void ResumeAudioAfterAd();
  // Drops every open request at once, whatever the count, and sets the music volume again if there
  // is an instance.
  static void ResetAdAudioPause();

  // As on vibrationManager.
  static void PlayVibration(float vibrationValue, ImpactFeedback feedback);
  static void ImpactClick(ImpactFeedback feedback);
  static void NotificationClick(NotificationFeedback feedback);

  engine::Ref<engine::AudioSource> backGroundSound;
  // The one source that may be unset, since PlayOneShot tests it. The other three are used
  // untested and must be set before OnCreate.
  engine::Ref<engine::AudioSource> combineAudioSource;
  engine::Ref<engine::AudioSource> bonusAppearSound;
  engine::Ref<engine::AudioSource> bonusTimerSound;

  engine::ClipHandle clipTutorial;
  engine::ClipHandle clipOpenShop;
  engine::ClipHandle clipCloseShop;
  engine::ClipHandle clipCoinCollection;
  engine::ClipHandle clipGemsCollection;
  engine::ClipHandle clipUpGradeButton;
  engine::ClipHandle clipAllPanelOpen;
  engine::ClipHandle clipAllPanelClose;
  engine::ClipHandle clipToggleButton;
  engine::ClipHandle clipLimitedOfferAnimationSound;
  engine::ClipHandle clipVipSubscriptionSound;
  engine::ClipHandle clipGemsShortageSound;
  engine::ClipHandle clipVipSubscriberSound;

  // Set by PlayBonusTimerSound and cleared by StopBonusTimerSound; panels touch the timer's volume
  // only while it is true. A start refused by the switches leaves it as it was.
  bool isTimerRunning = false;

 protected:
  void OnCreate() override;
  void OnStart() override { checkIsMusicOn(); }

 private:
  void PlayOneShot(const engine::ClipHandle& clip);
  void PlayOpening(const engine::ClipHandle& clip);
  void PlayClosing(const engine::ClipHandle& clip);
};

}  // namespace pelvaro
