#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Runs a train back and forth, with a stop at each end, for as long as it is shown.
class TrainMovement : public engine::Component {
 public:
  engine::Vec3 startPoint{0};
  engine::Vec3 endPoint{0};
  engine::Ref<engine::Object> train;

 private:
  void OnEnable() override;
  void OnDisable() override { _journey.Kill(); }
  void Run(bool outward);

  engine::Tween _journey;
};

}  // namespace pelvaro
