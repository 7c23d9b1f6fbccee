/*
 * Draws a pit from the state of its layers. Submit goes through the lanes, sends the topmost
 * active layer of each field that can be seen, and notes the deepest level on show. From that it
 * picks one shell for the hole, so it has to come last. The meshes are built once in PitLooks and
 * shared by the views.
 */
#include "scenes/world/PitView.h"

#include <algorithm>

#include "art/world/PitMeshes.h"
#include "art/world/PitShape.h"
#include "engine/render/DrawList.h"
#include "game/world/layers/DigAbleLayers.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr Color kOddLaneTint = Rgb(0xF8F0E4);
constexpr int kLooksOfTopLevel = 4;
/// The shell is drawn this far below the top of the deepest layer, which leaves a margin for the sides of
/// the lanes.
constexpr int kLevelsUnderTheEarth = 2;

}  // namespace

PitLooks::PitLooks(MaterialPtr earthMaterial, MaterialPtr goldenMaterial)
    : shells(PitShellMeshes()), earth(std::move(earthMaterial)), gold(std::move(goldenMaterial)) {
  for (int group = 0; group < pit::kGroups; ++group) {
    // Groups at level 0 get four looks; the rest make do with one.
    const int count = pit::Cut(group).level == 0 ? kLooksOfTopLevel : 1;
    auto& meshes = lanes.emplace_back();
    for (int look = 0; look < count; ++look) meshes.push_back(LaneMesh(group, false, group + look));
    goldenLanes.push_back(LaneMesh(group, true, group));
  }
}

PitView::PitView(const DigAbleLayers& area, std::shared_ptr<const PitLooks> looks)
    : _area(area), _looks(std::move(looks)) {}

void PitView::Submit(DrawList& list) const {
  // Not even the hole is drawn while these patches are active.
  if (_area->removeAblePatches->IsActive()) return;
  int deepest = 0;
  for (int lane = 0; lane < pit::kLanes; ++lane) {
    const std::optional<int> first = SubmitTopLayer(list, 0, lane);
    const std::optional<int> second = SubmitTopLayer(list, 1, lane);
    // Field 2 counts only where field 0 is dug out in this lane; until then it is covered and
    // costs no draw.
    const std::optional<int> third = first ? std::nullopt : SubmitTopLayer(list, 2, lane);
    // A field dug out with no layer drawn under it lets the eye down to the bottom.
    const bool open = first ? !second : !third;
    deepest = std::max(
        {deepest, open ? pit::kLevels : 0, first.value_or(0), second.value_or(0), third.value_or(0)});
  }
  list.Add(ShellDownTo(deepest + kLevelsUnderTheEarth), nullptr, Owner().WorldMatrix(), kWhite, this);
}

const MeshPtr& PitView::ShellDownTo(int level) const {
  // Takes the first match, so the shells must be in order of rising depth. An open lane asks for
  // kLevels + 2, and if no shell goes that far the last one serves.
  const auto found =
      std::ranges::find_if(_looks->shells, [level](const PitShell& shell) { return shell.endLevel > level; });
  return (found == _looks->shells.end() ? _looks->shells.back() : *found).mesh;
}

std::optional<int> PitView::SubmitTopLayer(DrawList& list, int field, int lane) const {
  // Groups of a field are tried from the lowest index up, and the first active layer wins. The
  // list holds all lanes of one group, then those of the next.
  for (int group = field * kGroupsPerField; group < (field + 1) * kGroupsPerField; ++group) {
    const LayerScript& layer = *_area->layersList[group * kLayersPerGroup + lane];
    if (!layer.IsActive()) continue;
    const bool golden = layer.IsGolden();
    const auto& plain = _looks->lanes[group];
    list.Add(golden ? _looks->goldenLanes[group] : plain[lane % plain.size()],
             golden ? _looks->gold : _looks->earth, Owner().WorldMatrix() * Compose({0, 0, pit::LaneZ(lane)}),
             lane % 2 == 0 ? kWhite : kOddLaneTint, &layer);
    return pit::Cut(group).level;
  }
  return std::nullopt;
}

}  // namespace pelvaro
