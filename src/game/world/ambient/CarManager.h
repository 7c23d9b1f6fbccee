#pragma once

#include <vector>
#include "engine/scene/Object.h"

namespace pelvaro {

/// Spreads cars over a scene, one a frame: every fourth ornament car, or else copies of every second plain
/// one.
class CarManager : public engine::Component {
 public:
  struct Car {
    engine::Ref<engine::Object> object;
    /// Builds a copy of it.
    engine::Template copy;
  };

  void DisableCarWithOrnament() const;

  std::vector<Car> numberOfCars;
  std::vector<engine::Ref<engine::Object>> numberOfOrnamentCars;
  std::vector<engine::Vec3> spawnPoints;
  bool isOrnament = false;
  bool isSimple = false;

 private:
  static constexpr std::size_t kPlainStep = 2;
  static constexpr std::size_t kOrnamentStep = 4;

  void OnFrame() override;

  std::size_t _withOutOrnament = kPlainStep;
  std::size_t _withOrnament = kOrnamentStep;
};

}  // namespace pelvaro
