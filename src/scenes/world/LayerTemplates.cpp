/*
 * Builds loose earth as rows of clods, and equips the objects that the digging areas lay out.
 * BuildChunkSet hands BuildClodRow to a ChunkCreater, which makes the rows, gives the clods their
 * ChunkScript and enters them in a TriggerField. The finished set is scaled to unit length, and
 * its chunks are collected in a ReUseAbleLayer.
 */
#include "scenes/world/LayerTemplates.h"

#include "art/world/PitShape.h"
#include "engine/physics/TriggerField.h"
#include "engine/render/Model.h"
#include "engine/render/Scatter.h"
#include "game/world/effects/ReUseAbleLayer.h"
#include "game/world/layers/LayerScript.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kRows = 15;
constexpr int kClodsInRow = 3;
constexpr float kClodPitch = pit::kLaneWidth / kClodsInRow;
/// Low enough that a blade misses the clods of the level below its own.
constexpr float kTouchHeight = pit::kLevelDepth / 2;

/// Each clod is turned and sized by chance, in a row that is stretched to its pitch.
void BuildClodRow(Object& row, Scatter& chance) {
  row.SetLocalScale({ChunkCreater::kRowPitch, 1, kClodPitch});
  for (int i = 0; i < kClodsInRow; ++i) {
    // In units of the row's z scale, the three clods sit around -1, 0 and 1.
    const float across = static_cast<float>(i) - (kClodsInRow - 1) / 2.0f;
    Object& clod =
        row.AddChild("clod", {chance.Between(-0.2f, 0.2f), 0, across + chance.Between(-0.08f, 0.08f)});
    const float width = chance.Between(0.95f, 1.2f);
    clod.SetLocalAngles({0, chance.Between(0, 360), 0})
        .SetLocalScale({width, chance.Between(0.75f, 1.3f), width});
    auto& model = clod.Add<Model>();
    model.tint = kWhite.MixedWith(Rgb(0xE2C9B4), chance.Next());
    model.lasting = false;
  }
}

}  // namespace

void ChunkCreater::Create(Object& parent) const {
  for (std::size_t j = 0; j < chunkToCreate.size(); ++j) {
    Object& set = parent.AddChild(layerName + std::to_string(j));
    auto& field = set.Add<TriggerField>();
    for (int i = 0; i < chunkLength; ++i) {
      // Centres the rows on the set: with 15 of them, x runs from -7 to 7 row pitches.
      const float x = kRowPitch * (static_cast<float>(i) - static_cast<float>(chunkLength - 1) / 2);
      Object& row = set.AddChild("layer-" + std::to_string(i), {x, 0, 0});
      // The row must get its clods first, as the steps after this go through its children.
      chunkToCreate[j](row);
      ResetOnDisable(row);
      for (int k = 0; k < row.ChildCount(); ++k) {
        Object& chunk =
            row.Child(k).SetName("chunk-" + std::to_string(k)).SetTag(std::string(ChunkScript::kTag));
        field.Add(chunk, {0, kTouchHeight, 0});
      }
    }
  }
}

void ResetOnDisable(Object& row) {
  for (const auto& child : row.Children()) child->Add<ChunkScript>().Reset();
}

void CreateLayer(Object& group) {
  for (const auto& child : group.Child(0).Children()) child->Add<LayerScript>();
}

void CreateSlope(Object& holder) { holder.Child(0).SetActive(true); }

void BuildChunkSet(Object& object) {
  // Seeded by the object's place among its siblings, so neighbouring sets differ.
  Scatter chance(object.SiblingIndex());
  const ChunkCreater creater{.chunkToCreate = {[&](Object& row) { BuildClodRow(row, chance); }},
                             .chunkLength = kRows};
  creater.Create(object);
  // The 15 rows shrink to a total length of 1, which the x scale of a parent can then stretch to
  // the length it needs.
  object.Child(0).SetLocalScale({1 / (kRows * ChunkCreater::kRowPitch), 1, 1});

  auto& set = object.Add<ReUseAbleLayer>();
  // Runs after Create, which adds the scripts looked for here: 15 rows of 3 clods give 45 chunks.
  for (ChunkScript* chunk : object.FindAllBelow<ChunkScript>()) set.chunks.emplace_back(chunk);
}

}  // namespace pelvaro
