#pragma once

#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// The stones of a building or a road piece while it is being built. Whatever draws them listens to its
/// events.
class Buildable : public engine::Component {
 public:
  struct Slot {
    /// Relative to this object.
    engine::Vec3 position{0};
    engine::Color color;
  };

  /// Does nothing while the model is hidden.
  void ShowStone(int index);
  /// Sweeps the marker over the finished work. Then a road model hides, and a building model is destroyed.
  void Build();
  /// From `Build` until the model is hidden.
  bool IsFinished() const { return _isFinished; }

  /// In build order.
  std::vector<Slot> stones;
  /// The marker, a child of this object, and its way in local space.
  engine::Ref<engine::Object> point;
  engine::Vec3 startPoint{0};
  engine::Vec3 endPoint{0};
  bool isBuilding = false;

  engine::Event<int> stoneShown;
  engine::Event<> stonesHidden;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EndSweep();
  engine::Routine MakeWayForNextBuilding();

  bool _isFinished = false;
};

}  // namespace pelvaro
