/*
 * Reserves a layer in every lane at once, then lets the super bulldozers appear there in the order
 * of a pattern, while the physics step drives those already at work. Switched off by the tunable,
 * it destroys its machines and keeps an empty list, which makes the other calls do nothing.
 */
#include "game/world/machines/SuperBoostManager.h"

#include "game/core/Preferences.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/SuperBulldozer.h"

namespace pelvaro {
namespace {

using namespace engine;

struct Pattern {
  // Holds each lane once, or a lane would be left out and another interrupted by its second spawn.
  std::array<int, kLayersPerGroup> lanes;
  /// How many appear together, and the seconds until the next ones do.
  int together;
  double wait;
};

constexpr double kSpawnDelay = 0.1;
constexpr std::array<Pattern, 4> kPatterns{{
    {{4, 5, 3, 6, 2, 7, 1, 8, 0, 9}, 2, kSpawnDelay},
    {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, kSpawnDelay},
    {{1, 3, 5, 7, 9, 0, 2, 4, 6, 8}, 5, 0.5},
    {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 1, kSpawnDelay},
}};

}  // namespace

void SuperBoostManager::OnCreate() {
  if (Preferences::Instance().bonus_super != 1) {
    for (const auto& superBulldozer : superBulldozers) superBulldozer->Owner().Destroy();
    superBulldozers.clear();
  }
  for (const auto& superBulldozer : superBulldozers) superBulldozer->Prepare();
}

void SuperBoostManager::OnPhysicsStep() {
  for (const auto& superBulldozer : superBulldozers) superBulldozer->CustomUpdate();
}

void SuperBoostManager::ActivateSuperBoost() {
  if (!superBulldozers.empty()) StartRoutine(Spawn());
}

Routine SuperBoostManager::Spawn() {
  std::array<int, kLayersPerGroup> layersArray{};
  LayerManager::Instance()->IncrementLayersOnSuperBoost(layersArray);
  const Pattern& pattern = kPatterns[_randomPattern];
  _randomPattern = (_randomPattern + 1) % static_cast<int>(kPatterns.size());

  for (int i = 0; i < kLayersPerGroup; ++i) {
    // With five together, the only wait falls before the sixth: five appear at once and five half
    // a second later.
    if (i > 0 && i % pattern.together == 0) co_await Seconds(pattern.wait);
    const int lane = pattern.lanes[i];
    superBulldozers.at(lane)->OnPool(layersArray[lane]);
  }
}

void SuperBoostManager::SetValuesAfterBooster() {
  for (const auto& superBulldozer : superBulldozers) superBulldozer->SetValuesAfterTutorial();
}

}  // namespace pelvaro
