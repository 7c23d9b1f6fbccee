#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

/// Shows a row of dots one by one, clears them and begins again.
class blinkLoadingDots : public engine::Component {
 public:
  /// The next step of the sequence.
  void ActiveBlink();

  std::vector<engine::Ref<engine::Object>> blinkImages;
  float timeToBlink = 0.5f;

 private:
  void OnFrame() override;

  float _blinkTimer = 0;
  std::size_t _currentIndex = 0;
};

}  // namespace pelvaro
