/*
 * Offers bonus buttons by a pair of flags that survive scene changes. OnFrame takes the turn and
 * shows a random button, and the ring of ButtonScript gives it back through ResetDelay. OnStart
 * builds the choice from the tunables and sorts out a turn left over from the scene before.
 */
#include "game/progression/bonuses/InGameBooster.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/progression/bonuses/ButtonScript.h"
#include "game/sdk/DravenorSdkManagerBase.h"

namespace pelvaro {
namespace {

using namespace engine;

/// Outlives the scene.
struct Turn {
  bool mayShow = false;
  bool isShowing = false;
};

bool IsVideoAvailable() {
  const auto& sdk = DravenorSdkManagerBase::Instance();
  return sdk && sdk->IsRewardedVideoAvailable();
}

}  // namespace

void InGameBooster::ResetDelay() { Slot<Turn>() = {.mayShow = true}; }

void InGameBooster::InitTimedBonuses() { Slot<Turn>().mayShow = true; }

void InGameBooster::OnStart() {
  TakeInstance();
  const Preferences& tunables = Preferences::Instance();
  // The ring that would have ended this turn went with its scene, so the turn is freed here.
  if (Slot<Turn>().isShowing) ResetDelay();
  // Not only in a launch's first scene: a prestige may have cut that scene's wait short.
  if (!Slot<Turn>().mayShow) After(tunables.bonus_timed_frequency, InitTimedBonuses);

  if (tunables.bonus_golden == 1) _inLoopBonuses.push_back(goldenBooster);
  if (tunables.bonus_speed == 1) _inLoopBonuses.push_back(speedBooster);
  if (tunables.bonus_super == 1) _inLoopBonuses.push_back(superBooster);
  if (keys::IsTutorialCompleted.IsOn()) _startDelay = 0;
  OnVipSubscriptionActive();
}

void InGameBooster::OnVipSubscriptionActive() {
  if (keys::IsVipSubscription.IsOn()) _vipAddTime = Preferences::Instance().bonus_timed_frequency_factor_vip;
}

void InGameBooster::OnFrame() {
  if (!Slot<Turn>().mayShow || _inLoopBonuses.empty() || superBooster->IsShown()) return;
  // With a frequency of 60 and no VIP time, the first offer waits for scaled time 30 + 60 + 30 =
  // 120, or 90 if the tutorial was already completed at the start.
  const int interval = Preferences::Instance().bonus_timed_frequency + _vipAddTime + _startDelay;
  if (Time::Scaled() - _lastShownTime < interval || !IsVideoAvailable()) return;

  // This also clears mayShow, which blocks further offers until ResetDelay.
  Slot<Turn>() = {.isShowing = true};
  _lastShownTime = Time::Scaled();
  _startDelay = 0;
  Random().Pick(_inLoopBonuses)->ShowButton();
}

void InGameBooster::HoldSuperBooster() {
  // Ended first, as the super button may be among these and ending its offer hides it.
  for (const auto& bonus : _inLoopBonuses) bonus->EndOffer();
  superBooster->ShowUntilTapped();
}

}  // namespace pelvaro
