#pragma once

#include <vector>
#include "game/world/AutoMoveAndRotate.h"
#include "game/world/PathFollower.h"
#include "game/world/helicopter/RandomHeliPaths.h"

namespace pelvaro {

enum class VipFlyState { Coming, Flying, Going, IdleOnPad, None };

/// Flies in, then rests on its pad and tours the site by turns, until its reward panel sends it away. It is
/// hidden between visits. Its first child is the body, which bobs while it rests.
class VipHelicopter : public engine::Component {
 public:
  void OnSpawn(RandomHeliPaths& paths, float longestRest, engine::Object& heliParticles);
  void SetComing();
  void SetGoing();
  /// Opens the reward panel, unless it is leaving.
  void Tap();
  VipFlyState State() const { return _vipFlyState; }

  engine::Ref<RandomHeliPaths> heliPaths;
  float restTime = 15;
  std::vector<engine::Ref<AutoMoveAndRotate>> autoMoveAndRotate;

 private:
  static constexpr float kTurnSeconds = 0.45f;

  void OnFrame() override;

  const HeliManagerPaths& Route() const { return heliPaths->path.at(_randomPathIndex); }
  engine::Vec3 Entrance() const { return heliPaths->path.at(0).comingPositions->At(0); }
  bool FlyAlong(const PathScript& path);
  void Land();
  void StayAway(float seconds);
  void StopFan();
  void MoveUp();
  void MoveDown();
  engine::Routine Fly();

  PathFollower _follower{*this, kTurnSeconds, PathFollower::Turning::Level};
  VipFlyState _vipFlyState = VipFlyState::None;
  double _lastFlyingTime = 0;
  int _randomPathIndex = 0;
  /// The rotors turn.
  bool _isReadyToFly = false;
  engine::Ref<engine::Object> _moveAble;
  engine::Ref<engine::Object> _heliParticles;
};

}  // namespace pelvaro
