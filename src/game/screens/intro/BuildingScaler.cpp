/*
 * Remembers each building's full scale before shrinking it, and later grows it back to that. The
 * two lists are matched by index, so the buildings must keep their order in between.
 */
#include "game/screens/intro/BuildingScaler.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kFirstDelay = 1.25f;
constexpr float kDelayBetween = 0.25f;
constexpr float kGrowSeconds = 1.5f;

}  // namespace

void BuildingScaler::OnStart() {
  for (const auto& building : buildings) {
    _scaleFactors.push_back(building->LocalScale());
    building->SetLocalScale(0);
  }
}

void BuildingScaler::PerformScale() {
  for (std::size_t i = 0; i < _scaleFactors.size(); ++i) {
    // Building 0 starts after 1.25 seconds, building 2 after 1.75.
    const float delay = kFirstDelay + kDelayBetween * static_cast<float>(i);
    buildings[i]->Tween().Scale(_scaleFactors[i], kGrowSeconds).Delay(delay).Ease(easeType);
  }
}

}  // namespace pelvaro
