#pragma once

#include <vector>
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// Brings out the vehicles or people of one stretch, for good, once its building stands and the crowd or the
/// traffic is unlocked. It switches itself off when it has nothing left to wait for.
class CarActivator : public engine::Component {
 public:
  /// Each holds a `Model`, which gets one of `looks` by chance.
  std::vector<engine::Ref<engine::Object>> cars;
  std::vector<engine::MeshPtr> looks;
  engine::Ref<engine::Object> targetObject;

  /// It replaces `previousPathObject` when `nextTargetObject` stands or, without one, if `nextNotNeeded`.
  bool previousSpwaner = false;
  engine::Ref<engine::Object> previousPathObject;
  engine::Ref<engine::Object> nextTargetObject;
  bool nextNotNeeded = false;

 private:
  void OnStart() override;
  void OnFrame() override;

  bool _once = false;
};

}  // namespace pelvaro
