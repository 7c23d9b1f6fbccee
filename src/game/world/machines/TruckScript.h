#pragma once

#include <optional>
#include <vector>

#include "engine/render/Model.h"
#include "game/world/PathFollower.h"
#include "game/world/machines/Delivery.h"

namespace pelvaro {

class BullDozerScript;

enum class TruckState {
  Idle,
  ComeToWork,
  GoToBulldozer,
  Reverse,
  MoveUp,
  MoveToTarget,
  BackToDefaultPosition,
  Loading,
  UnLoading,
  MoveToOtherEnd,
  MoveToFirstEnd,
  /// Waits for a routine, or has nowhere left to go.
  None,
};

/// Serves one bulldozer: backs into its lane, takes its load to the part being built, sends it there brick by
/// brick, and comes back.
class TruckScript : public engine::Component {
 public:
  /// One step of the machine tick.
  void CustomUpdate();
  /// Shows or hides the load, as the earth being dug.
  void PatchesActive(bool value);

  TruckState truckState = TruckState::Idle;
  /// Along the rim to the lane, and from there down into it.
  engine::Ref<PathScript> comingPath;
  engine::Ref<PathScript> reversePath;
  engine::Ref<PathScript> targetPath;
  engine::Ref<PathScript> targetReversePath;
  engine::Ref<BullDozerScript> target;
  /// Its place in the fleet's list of trucks.
  int workingIndex = 0;
  float speedMultiplier = 2;
  int totalLoadedObjects = 0;

  /// The pieces on top of the load, which go first.
  std::vector<engine::Ref<engine::Model>> meshes;
  /// The whole load. Every model below it is earth.
  engine::Ref<engine::Object> patch;
  engine::Ref<engine::Object> spawnPoint;
  engine::Ref<engine::Object> backPart;
  engine::Ref<engine::Object> tapEffect;
  engine::Ref<engine::Object> boostEffect;

  int currentLayerIndex = 0;
  int totalBricksFromServer = 0;

 protected:
  void OnStart() override;

 private:
  void RunState(float speed);
  const PathScript* Way(int& direction) const;
  bool IsHeldUp(float step);
  bool IsFirstInLoop() const;
  TruckScript* NearestInWay(float room) const;
  std::optional<float> AheadInWay(const TruckScript& other, float room) const;
  bool Follow(const PathScript& path, float speed);
  void SetOut(TruckState state, const PathScript& path, int waypoint = 0);
  void BackIn(float speed);
  engine::Routine Load();
  void LeaveLane();
  bool SetOutForCity();
  void ChooseStand();
  bool IsFreeToStand(engine::Vec3 place) const;
  engine::Routine SendBricks();
  void ReturnToPit();

  PathFollower _follower{*this};
  Delivery _delivery;
  /// Where it will unload, kept from setting out until the load is sent.
  std::optional<engine::Vec3> _stand;
  /// How far before the end of the way there it stops, to keep clear of a truck that unloads there.
  float _stopShort = 0;
  /// The truck it waits for, while it waits.
  engine::Ref<TruckScript> _heldUpBy;
  /// The share of its recent steps in which it waited.
  float _givingWay = 0;
  /// It has given way its share, and drives on through what is in its way until that is clear.
  bool _pressingOn = false;
  /// Which way it went at its last step, level and of unit length.
  engine::Vec3 _heading{0, 0, 1};
};

}  // namespace pelvaro
