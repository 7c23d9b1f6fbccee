#pragma once

#include <vector>
#include "engine/scene/Object.h"

namespace pelvaro {

/// For trying a scene out: each press shows one more bulldozer and one more truck.
class GUIManager : public engine::Component {
 public:
  void bulldozerActiveCallButton() {
    if (index < totalBulldozer.size()) totalBulldozer[index]->SetActive(true);
    if (index < totalMiniTruck.size()) totalMiniTruck[index]->SetActive(true);
    ++index;
  }

  std::vector<engine::Ref<engine::Object>> totalBulldozer;
  std::vector<engine::Ref<engine::Object>> totalMiniTruck;
  std::size_t index = 0;
};

}  // namespace pelvaro
