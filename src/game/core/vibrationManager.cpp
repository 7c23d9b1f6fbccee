/*
 * Looks up the motor afresh for each request and drops the request when none is found; only the
 * timed vibration asks the player's switch first.
 */
#include "game/core/vibrationManager.h"

#include "game/core/SoundManager.h"

namespace pelvaro {
namespace {

constexpr int kBuzzMilliseconds = 7;

void Vibrate(int milliseconds) {
  if (auto* motor = engine::FindService<Vibration>()) motor->Vibrate(milliseconds);
}

}  // namespace

void vibrationManager::vibration(float vibrationValue, ImpactFeedback /*feedback*/) {
  // The cast drops the fraction: 7.9 becomes 7 milliseconds and 0.9 becomes 0.
  if (SoundManager::IsVibrationOn.IsOn()) Vibrate(static_cast<int>(vibrationValue));
}

void vibrationManager::ImpactClick(ImpactFeedback feedback) {
  if (auto* motor = engine::FindService<Vibration>()) motor->Impact(feedback);
}

void vibrationManager::NotificationClick(NotificationFeedback feedback) {
  if (auto* motor = engine::FindService<Vibration>()) motor->Notify(feedback);
}

void vibrationManager::OnCreate() {
  // A later component leaves the first as the instance.
  if (!Instance()) TakeInstance();
}

void My_Vibration::VibrateIt() { Vibrate(kBuzzMilliseconds); }

}  // namespace pelvaro
