#pragma once

#include "engine/render/Mesh.h"
#include "game/world/PathFollower.h"
#include "game/world/machines/EarningPoints.h"

namespace engine {
class ParticleEmitter;
}

namespace pelvaro {

class BladeHandler;
class LayerScript;

enum class BulldozerMovementState {
  MoveTowardsTarget,
  MoveToUnload,
  BackToPosition,
  Idle,
  Rotate,
  MoveToOtherEnd,
  ComeToWork,
  /// Stands still while a truck takes its load.
  None,
};

/// What both kinds of bulldozer share: a layer to dig, the drive along its lane, and the pay for it, which is
/// the same at any speed.
class Digger : public engine::Component {
 public:
  void SetBulldozerPath(engine::Ref<PathScript> layerPath, int layerIndex, bool isGolden);

  engine::Ref<PathScript> path;
  /// Empty once it is dug.
  engine::Ref<LayerScript> layer;
  int currentLayerIndex = 0;
  engine::Ref<BladeHandler> bladeHandler;
  /// The crumbs that fly from the blade and from the tracks.
  engine::Ref<engine::ParticleEmitter> brickParticle;
  engine::Ref<engine::ParticleEmitter> brickBackParticle;

 protected:
  void OnCreate() override;

  /// Switches the blade on and places the earning points of `path`, if there are to be any.
  void PrepareDig(bool withEarningPoints);
  /// One step along the lane. At its end the dig is paid and counted, and the blade is off.
  PathFollower::Step Dig(float speed);
  /// One step backwards. True at the start of the lane.
  bool BackOut(float speed);
  void FinishLayer();

  /// The waypoints still ahead, counting the one being driven to.
  int WaypointsLeft() const { return path->Count() - _follower.index; }
  void ShowCrumbs(bool show) const;
  /// Gives the crumbs the earth of the layer, and answers its clod.
  const engine::MeshPtr& TakeEarthOfLayer() const;

  PathFollower _follower{*this};

 private:
  void Pay() const;

  EarningPoints _earningPoints;
  bool _isGolden = false;
};

}  // namespace pelvaro
