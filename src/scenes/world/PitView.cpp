#include "scenes/world/PitView.h"

#include "art/world/PitMeshes.h"
#include "art/world/PitShape.h"
#include "engine/render/DrawList.h"
#include "game/world/layers/DigAbleLayers.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr Color kOddLaneTint = Rgb(0xF8F0E4);
constexpr int kLooksOfTopLevel = 4;

}  // namespace

PitLooks::PitLooks(MaterialPtr earthMaterial, MaterialPtr goldenMaterial)
    : shell(PitShellMesh()), earth(std::move(earthMaterial)), gold(std::move(goldenMaterial)) {
  for (int group = 0; group < pit::kGroups; ++group) {
    const int count = pit::Cut(group).level == 0 ? kLooksOfTopLevel : 1;
    auto& meshes = lanes.emplace_back();
    for (int look = 0; look < count; ++look) meshes.push_back(LaneMesh(group, false, group + look));
    goldenLanes.push_back(LaneMesh(group, true, group));
  }
}

PitView::PitView(const DigAbleLayers& area, std::shared_ptr<const PitLooks> looks)
    : _area(area), _looks(std::move(looks)) {}

void PitView::Submit(DrawList& list) const {
  if (_area->removeAblePatches->IsActive()) return;
  list.Add(_looks->shell, nullptr, Owner().WorldMatrix(), kWhite, this);
  for (int lane = 0; lane < pit::kLanes; ++lane) {
    const bool firstFieldLeft = SubmitTopLayer(list, 0, lane);
    SubmitTopLayer(list, 1, lane);
    if (!firstFieldLeft) SubmitTopLayer(list, 2, lane);
  }
}

bool PitView::SubmitTopLayer(DrawList& list, int field, int lane) const {
  for (int group = field * kGroupsPerField; group < (field + 1) * kGroupsPerField; ++group) {
    const LayerScript& layer = *_area->layersList[group * kLayersPerGroup + lane];
    if (!layer.IsActive()) continue;
    const bool golden = layer.IsGolden();
    const auto& plain = _looks->lanes[group];
    list.Add(golden ? _looks->goldenLanes[group] : plain[lane % plain.size()],
             golden ? _looks->gold : _looks->earth, Owner().WorldMatrix() * Compose({0, 0, pit::LaneZ(lane)}),
             lane % 2 == 0 ? kWhite : kOddLaneTint, &layer);
    return true;
  }
  return false;
}

}  // namespace pelvaro
