/*
 * Gathers the meshes, materials and builder functions from which the game makes its machines,
 * chunks and effects at run time. The builders are stored as callables that fill an empty object,
 * and they keep what they need themselves. Meshes are made once here and shared by whatever is
 * built from them.
 */
#include "scenes/world/WorldData.h"

#include "art/Palette.h"
#include "art/city/bricks/BrickSheet.h"
#include "art/world/Effects.h"
#include "art/world/FloatingText.h"
#include "art/world/PitShape.h"
#include "art/world/Strata.h"
#include "engine/render/Model.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Canvas.h"
#include "game/construction/BuildableChunks.h"
#include "game/world/effects/TextMovement.h"
#include "scenes/city/StoneModels.h"
#include "scenes/world/LayerTemplates.h"
#include "scenes/world/MachineTemplates.h"

namespace pelvaro {
namespace {

using namespace engine;

/// Groups of one stratum share their mesh, and so their draw call.
std::vector<MeshPtr> OfEachGroup(MeshPtr (*lump)(Color)) {
  std::vector<MeshPtr> ofStratum;
  for (const Stratum& band : Strata()) ofStratum.push_back(lump(band.color));
  std::vector<MeshPtr> lumps;
  for (int group = 0; group < pit::kGroups; ++group) {
    // StratumAt returns a reference into Strata(), so subtracting the start of the array gives the
    // index of the stratum. This would break if it returned a copy.
    lumps.push_back(ofStratum[&StratumAt(pit::Cut(group).level) - Strata().data()]);
  }
  return lumps;
}

void BuildEarningText(Object& object) {
  constexpr float kAboveMachine = 3.6f;
  auto& text = object.Add<TextMovement>();
  text.targetToMove = object.AddChild("targetToMove");
  Label& label =
      AddWorldText(*text.targetToMove, "earningText", "", {.size = 112, .outline = kWhite}, {1100, 220});
  // The label is a child of the object that moves, so this height is kept on top of the movement.
  label.WithIcon("coin").Owner().SetLocalPosition(kUp * kAboveMachine);
  label.Owner().Get<Canvas>().fleeting = true;
  text.earningText = label;
  // Takes its time from TextMovement, so the two stay in step if that changes.
  label.Owner().Add<FloatingText>(TextMovement::kSeconds);
}

}  // namespace

GameData MakeGameData(const MachineLooks& looks) {
  GameData data;
  data.meshes = OfEachGroup(ClodMesh);
  data.goldenMesh = ClodMesh(palette::kGold);
  data.crumbs = OfEachGroup(CrumbMesh);
  data.goldenCrumb = CrumbMesh(palette::kGold);
  data.normalSandMaterial = looks.looseEarth;
  data.goldenSandMaterial = GoldenMaterial();
  data.defaultBuildingMaterial = data.defaultRoadMaterial = BrickSheet::Current().solid;
  data.transparentMaterial = BrickSheet::Current().seeThrough;

  data.layersPrefabForAndroid = BuildChunkSet;
  // Captured by value, because the builder may be called long after the caller's reference has
  // gone. The copy still points to the same meshes and materials.
  data.bullDozerScript = [looks](Object& object) { BuildBulldozer(object, looks); };
  data.loaderTruckScript = [looks](Object& object) { BuildTruck(object, looks); };
  // The brick mesh is made once, when the lambda is, and not again for each chunk.
  data.buildableChunks = [brick = FlyingBrickMesh(), material = looks.looseEarth](Object& object) {
    object.Add<Model>(brick, material);
    object.Add<BuildableChunks>();
  };
  data.roadChunk = RoadPieceTemplate();
  data.blockPlaceParticle = [](Object& object) {
    object.Add<ParticleEmitter>(BrickPuff()).hideWhenDone = true;
  };
  data.earningTextPopUp = BuildEarningText;
  data.goldenLayerEffect = [](Object& object) {
    object.Add<ParticleEmitter>(GoldenSparkles({pit::kFieldLength - 3, pit::kWidth - 1}));
  };
  return data;
}

}  // namespace pelvaro
