/*
 * Runs the helicopter as a state machine that OnFrame steps. OnSpawn hides it and sets a timer;
 * SetComing then flies it in, Land parks it, and rests alternate with rounds begun by Fly until
 * SetGoing sends it off and StayAway sets the timer again. _isReadyToFly is kept apart from the
 * state and drives the rotors. The route set needs at least one entry, since Entrance reads route
 * 0.
 */
#include "game/world/helicopter/VipHelicopter.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/progression/rewards/VipPanel.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kSpeedFactor = 1.5f;
constexpr float kRestVariation = 5;
constexpr int kLongestFirstDelay = 30;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSpinDownSeconds = 2;
constexpr float kSpinUpSeconds = 3;
constexpr float kBobHeight = 1;
constexpr float kBobSeconds = 1;

}  // namespace

void VipHelicopter::OnSpawn(RandomHeliPaths& paths, float longestRest, Object& heliParticles) {
  heliPaths = paths;
  _moveAble = Owner().Child(0);
  // Drawn once per helicopter: with a longestRest of 10, its rests last between 5 and 10 seconds.
  restTime = Random().Range(longestRest - kRestVariation, longestRest);
  _heliParticles = heliParticles.SetActive(false);
  Owner().SetPosition(Entrance());
  StayAway(static_cast<float>(Preferences::Instance().vip_time_frequency) +
           static_cast<float>(Random().Range(0, kLongestFirstDelay + 1)));
}

void VipHelicopter::SetComing() {
  Owner().SetPosition(Entrance()).SetActive(true);
  _follower.index = 0;
  _vipFlyState = VipFlyState::Coming;
  _isReadyToFly = true;
}

void VipHelicopter::SetGoing() {
  Guarded([this] {
    // Comes before the state changes, so a route lookup that throws leaves the helicopter as it
    // was.
    _follower.Begin(*Route().goingPositions);
    // A take-off that is under way must not call it back, nor a landing stop its rotors in the air.
    StopRoutines();
    CancelCalls();
    _isReadyToFly = true;
    _vipFlyState = VipFlyState::Going;
    _heliParticles->SetActive(false);
  });
}

void VipHelicopter::Tap() {
  if (_vipFlyState != VipFlyState::Going) GamePlayGui::Instance()->vipPanel->OpenPanel(*this);
}

void VipHelicopter::OnFrame() {
  // Rotors follow the flag and not the state, so they also turn on the pad during spin-up and
  // spin-down.
  if (_isReadyToFly) {
    for (const auto& rotor : autoMoveAndRotate) rotor->CustomUpdate();
  }
  switch (_vipFlyState) {
    case VipFlyState::Coming:
      if (FlyAlong(*Route().comingPositions)) Land();
      break;
    case VipFlyState::Flying:
      if (FlyAlong(*Route().pathPositions)) Land();
      break;
    case VipFlyState::Going:
      if (FlyAlong(*Route().goingPositions))
        StayAway(static_cast<float>(Preferences::Instance().vip_time_frequency));
      break;
    case VipFlyState::IdleOnPad:
      // The rest counts from touchdown. The flag test holds take-off back while the rotors still
      // run down, and keeps a second Fly from starting during the spin-up.
      if (!_isReadyToFly && Time::Scaled() - _lastFlyingTime >= restTime) StartRoutine(Fly());
      break;
    case VipFlyState::None: break;
  }
}

bool VipHelicopter::FlyAlong(const PathScript& path) {
  return _follower.Advance(path, GameManager::Instance()->CurrentSpeed() * kSpeedFactor) ==
         PathFollower::Step::Arrived;
}

void VipHelicopter::Land() {
  Tween().Rotation(ToAngles(Route().standRotation), kSettleSeconds).Ease(Easing::Linear);
  _vipFlyState = VipFlyState::IdleOnPad;
  _lastFlyingTime = Time::Scaled();
  After(kSpinDownSeconds, [this] { StopFan(); });
  // Hidden first, so that every landing raises dust.
  _heliParticles->SetActive(false).SetActive(true);
}

void VipHelicopter::StayAway(float seconds) {
  _isReadyToFly = false;
  _vipFlyState = VipFlyState::None;
  SetActive(false);
  After(seconds, [this] { SetComing(); });
}

void VipHelicopter::StopFan() {
  _isReadyToFly = false;
  MoveUp();
}

void VipHelicopter::MoveUp() {
  _moveAble->Tween().LocalY(kBobHeight, kBobSeconds).Ease(Easing::Linear).Then([this] { MoveDown(); });
}

void VipHelicopter::MoveDown() {
  _moveAble->Tween().LocalY(0, kBobSeconds).Ease(Easing::Linear).Then([this] {
    // Tested only at the bottom, so the body ends level. A bob takes 2 seconds at most to finish,
    // within the 3 of the spin-up.
    if (!_isReadyToFly) MoveUp();
  });
}

Routine VipHelicopter::Fly() {
  _isReadyToFly = true;
  co_await Seconds(kSpinUpSeconds);
  // The draw outlasts the round: Land takes its stand rotation and SetGoing its way out from this
  // route.
  _randomPathIndex = Random().Range(0, static_cast<int>(heliPaths->path.size()));
  _follower.index = 0;
  _vipFlyState = VipFlyState::Flying;
}

}  // namespace pelvaro
