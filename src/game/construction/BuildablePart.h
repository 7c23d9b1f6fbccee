#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/storage/Stored.h"
#include "game/construction/Stone.h"

namespace engine {
class Model;
}

namespace pelvaro {

/// One building or road piece of the construction order. It hands out its stones one by one, and is complete
/// at the first request after the last.
class BuildablePart : public engine::Component {
 public:
  /// Buildings completed in all runs.
  static constexpr engine::StoredInt BuildAchievementCounter{"BuildAchievementCounter", 0};

  /// None when the part is complete, or when its model has not been loaded yet.
  Stone GetTarget();
  void GetBuildAble();
  /// Makes this a part that was finished in an earlier launch.
  void UpdateOnStart();
  /// Shows the finished look once the completion marker has passed.
  void UpdateMaterial();
  void SetEvent() const;

  /// The finished part, hidden until then. The stones model stands in the same place.
  engine::Ref<engine::Object> targetObject;
  /// What marks the site out until then; optional.
  engine::Ref<engine::Object> plot;
  int chunksRequiredToBuild = 196;
  bool isBuilding = false;
  /// The turn of the stones model about the vertical axis.
  int angle = 90;
  engine::Ref<engine::Model> meshRenderer;
  /// Further surfaces that take the finished look.
  std::vector<engine::Ref<engine::Model>> baseMeshRenderer;
  /// They spring up one after another when the part is finished.
  std::vector<engine::Ref<engine::Object>> extraObjects;

  engine::Ref<Buildable> buildable;
  /// Stones handed out.
  int counter = 0;
  int assignWorkers = 0;
  bool isCompleted = false;

 protected:
  void OnStart() override;

 private:
  void Complete();
  void ShowTarget();
  void ShowFinishedLook();
  engine::Routine ShowFinishedLookAfterSweep();
  engine::Routine ShowExtraObjects();
};

}  // namespace pelvaro
