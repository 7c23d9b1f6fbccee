/*
 * Paints groups of the current area golden and places the glitter that marks them. Both the
 * booster and the limited offer go through PaintGolden, which starts at the group being dug.
 */
#include <algorithm>

#include "game/world/effects/ParticleManager.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kBoosterGroups = 2;
constexpr double kGoldenWindowSeconds = 18;

}  // namespace

void LayerManager::SetGoldenBooster() {
  PaintGolden(layerParentCount + kBoosterGroups);
  _isGoldenCalled = true;
  // Without this, the timer of an earlier booster would close the new window before its 18 seconds
  // are over.
  _goldenWindow.Stop();
  _goldenWindow = After(kGoldenWindowSeconds, [this] { _isGoldenCalled = false; });
}

void LayerManager::SetGoldenLayersLimitedOffer(int totalLayers) {
  // Kept as a group number from the top of the area, not as an amount: with 5 groups finished, 10
  // more give 15, and groups 5 to 14 turn golden.
  maxGoldenLayerCount = layerParentCount + totalLayers;
  PaintGolden(maxGoldenLayerCount);
}

/// From the group being dug up to `endGroup`, or to the bottom of the pit.
void LayerManager::PaintGolden(int endGroup) {
  const DigAbleLayers& area = CurrentArea();
  bool atFirstMarker = false;
  bool atSecondMarker = false;
  for (int group = layerParentCount; group < std::min(endGroup, area.GroupCount()); ++group) {
    for (const auto& layer : area.layerParents[group]->layerScripts) layer->UpdateGoldenMaterial();
    // One glitter serves a whole run in a field. For groups 24 to 27, group 24 lights marker 0,
    // group 26 lights marker 1, and 25 and 27 add none.
    if (group >= kGroupsPerField && !atSecondMarker) {
      atSecondMarker = true;
      PlaceGoldenEffect(group, 1);
    } else if (group > 2 * kGroupsPerField || (group < kGroupsPerField && !atFirstMarker)) {
      atFirstMarker = true;
      PlaceGoldenEffect(group, 0);
    }
  }
}

void LayerManager::PlaceGoldenEffect(int group, int marker) {
  const DigAbleLayers& area = CurrentArea();
  Vec3 place = area.goldenEffectPosition.at(marker)->Position();
  // The marker gives only x and z; the height is that of the group's first layer.
  place.y = area.layerParents[group]->layerScripts.at(0)->Owner().Position().y;
  _goldenParticles.emplace_back(ParticleManager::Instance()->ShowGoldenEffect(place));
}

void LayerManager::HideGoldenEffect() {
  for (const auto& effect : _goldenParticles) effect->SetActive(false);
  _goldenParticles.clear();
}

}  // namespace pelvaro
