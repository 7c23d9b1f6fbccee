/*
 * Gates interface sounds by the stored sound switch and the is_uiSound_add tunable, while music
 * keeps running and is silenced through its volume alone. Panel clips pass through PlayOpening and
 * PlayClosing, which mute and restore a ticking bonus timer around them. Ad pauses act on the
 * whole audio output and are counted in a slot outside the component, so they work without an
 * instance.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/Audio.h"
#include "game/core/Preferences.h"
#include "game/core/vibrationManager.h"

namespace pelvaro {
namespace {

struct AdPauses {
  int adAudioPauseRequests = 0;
};

bool AreInterfaceSoundsOn() {
  return SoundManager::IsSoundOn.IsOn() && Preferences::Instance().is_uiSound_add == 1;
}

}  // namespace

void SoundManager::OnCreate() {
  if (!Instance()) TakeInstance();
  checkIsMusicOn();
  // Starts even when the player has music off: it then runs at volume 0, and checkIsMusicOn alone
  // can make it heard later.
  if (Preferences::Instance().is_sound_add == 1) PlayBackGroundMusic();
}

void SoundManager::PlayBonusAppearSound() {
  if (AreInterfaceSoundsOn()) bonusAppearSound->Play();
}

void SoundManager::PlayBonusTimerSound() {
  if (!AreInterfaceSoundsOn()) return;
  // The last timer may have run out behind a panel, and so never have got its volume back.
  if (!isTimerRunning) bonusTimerSound->SetVolume(1);
  bonusTimerSound->Play();
  isTimerRunning = true;
}

// Whatever the switches say: sound may have been turned off since the ticking began.
void SoundManager::StopBonusTimerSound() {
  isTimerRunning = false;
  bonusTimerSound->Stop();
}

void SoundManager::PlayBackGroundMusic() { backGroundSound->Play(); }

void SoundManager::checkIsMusicOn() { backGroundSound->SetVolume(IsMusicOn.IsOn() ? kMusicVolume : 0); }

void SoundManager::PauseAudioForAd() {
  ++engine::Slot<AdPauses>().adAudioPauseRequests;
  engine::Audio::Current().SetPaused(true);
}

void SoundManager::ResumeAudioAfterAd() {
  // With two requests open, the first release goes from 2 to 1 and audio stays paused; the second
  // reaches 0 and resumes it. A release with no request gives -1, which the reset puts back to 0
  // so that it cannot cancel a later pause.
  if (--engine::Slot<AdPauses>().adAudioPauseRequests <= 0) ResetAdAudioPause();
}

void SoundManager::ResetAdAudioPause() {
  engine::Slot<AdPauses>().adAudioPauseRequests = 0;
  engine::Audio::Current().SetPaused(false);
  if (Instance()) Instance()->checkIsMusicOn();
}

void SoundManager::PlayVibration(float vibrationValue, ImpactFeedback feedback) {
  vibrationManager::vibration(vibrationValue, feedback);
}

void SoundManager::ImpactClick(ImpactFeedback feedback) { vibrationManager::ImpactClick(feedback); }

void SoundManager::NotificationClick(NotificationFeedback feedback) {
  vibrationManager::NotificationClick(feedback);
}

void SoundManager::PlayOneShot(const engine::ClipHandle& clip) {
  if (AreInterfaceSoundsOn() && combineAudioSource) combineAudioSource->PlayOneShot(clip);
}

void SoundManager::PlayOpening(const engine::ClipHandle& clip) {
  // Muted, not stopped, so PlayClosing only has to restore the volume.
  if (isTimerRunning) bonusTimerSound->SetVolume(0);
  PlayOneShot(clip);
}

void SoundManager::PlayClosing(const engine::ClipHandle& clip) {
  if (isTimerRunning && AreInterfaceSoundsOn()) bonusTimerSound->SetVolume(1);
  PlayOneShot(clip);
}

}  // namespace pelvaro
