#pragma once

#include <vector>
#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// Moves the legs of a whole crowd by leafing through a few poses. All who look alike keep in step, so each
/// look stays one draw call.
class Gait : public engine::Component {
 public:
  Gait();

  /// The first pose of each look, to hand out to the walkers.
  std::vector<engine::MeshPtr> Looks() const;

  std::vector<engine::Ref<engine::Model>> walkers;

 private:
  void OnStart() override;
  void Step();

  /// Look after look.
  std::vector<engine::MeshPtr> _poses;
};

}  // namespace pelvaro
