#pragma once

#include "engine/scene/Object.h"
#include "game/soccer/TeamsManager.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {

class AimGuide;
class GlobalGameManager;
class MouseFollow;

/// A unit that a person flicks like a slingshot: press it, pull back, let go. Its object needs a `Pressable`.
class PlayerController : public engine::Component {
 public:
  engine::Ref<engine::Object> selectionCircle;
  engine::Ref<MouseFollow> helperBegin;
  engine::Ref<AimGuide> aimGuide;
  engine::Ref<GlobalGameManager> gameController;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Side OwnSide() const { return SideOfTag(Owner().Tag()); }
  TeamSettings OwnTeam() const;
  bool MayShoot() const;
  void Drag(engine::Vec2 screen);
  void Release();
  void DropAim();

  /// From the unit to the pointer; zero unless the player is aiming.
  engine::Vec3 _drag{0};
  /// A finger that is still on the keeper when the turn comes must not waste the penalty by being lifted.
  bool _isHeldAsKeeper = false;
};

}  // namespace pelvaro
