#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

/// Keeps buildings shrunk to nothing until they are to grow, one after the other.
class BuildingScaler : public engine::Component {
 public:
  void PerformScale();

  std::vector<engine::Ref<engine::Object>> buildings;
  engine::Easing easeType = engine::Easing::OutQuad;

 private:
  void OnStart() override;

  std::vector<engine::Vec3> _scaleFactors;
};

}  // namespace pelvaro
