/*
 * Builds two separate things around the pit: a service road that a dump truck lays piece by piece,
 * and loose turf over the first level. For the road it prepares hidden pieces, unloading points
 * and a path for each piece, and leaves the work to the road manager and the machine. The turf is
 * split into groups of sods with their own colliders, and a small component on the cover switches
 * the whole of it off.
 */
#include "art/Palette.h"
#include "art/world/Machines.h"
#include "art/world/PitShape.h"
#include "art/world/SiteProps.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/Scatter.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/roadworks/DiggingMachineManager.h"
#include "game/world/roadworks/PatchedHandler.h"
#include "game/world/roadworks/PatchesManager.h"
#include "scenes/live/Live.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {

using namespace engine;

using namespace palette;

namespace {

// Eight pieces of 3.2 make a road 25.6 long, which has to fit into the plot from its western edge.
constexpr int kRoadPieces = 8;
constexpr float kPieceLength = 3.2f;
constexpr float kPieceWidth = 4;
constexpr int kSodsInLane = 4;
/// The turf lies on the ridges of the first level.
constexpr float kLooseEarthDepth = 0.3f;

// Serves for the heap, the load on the truck and the unloaded gravel, which differ in their radii.
MeshPtr GravelMesh(Vec3 base, Vec3 radii) {
  return MeshBuilder().Lump(base, radii, kAsphalt.Lighter(0.12f), 5, 1, 0.12f).Build();
}

// The load is a child of the tipper and so tilts with it about the hinge.
DiggingMachineManager& BuildMachine(Object& object) {
  const TruckMeshes truck = DumpTruck();
  auto& machine = object.Add<DiggingMachineManager>();
  object.Add<Model>(truck.body).tint = kGold;
  machine.machineBack = object.AddChild("machineBack", TruckMeshes::kTipperHinge);
  machine.machineBack->Add<Model>(truck.tipper);
  machine.truckChunks = machine.machineBack->AddChild("truckChunks");
  machine.truckChunks->Add<Model>(GravelMesh(TruckMeshes::kLoad + kUp * 0.4f, {0.8f, 0.7f, 1.1f}));
  return machine;
}

/// The road runs eastwards along the north fence. For each piece the machine comes round by the gravel heap,
/// and ends south of the piece, heading away from it.
void BuildServiceRoad(Object& root) {
  const Rect& plot = site::kRoadworks;
  // The heap stands in the corner away from the road, and the truck loads five units west of it,
  // clear of the stones.
  const Vec3 heap{plot.max.x - 3, 0, plot.min.y + 2.5f};
  const Vec3 loading = heap - kRight * 5.0f;
  // Half the width and another half unit in from the plot's northern edge, so the slab stops 0.5
  // short of it.
  const float roadZ = plot.max.y - kPieceWidth / 2 - 0.5f;
  Object& works = root.AddChild("roadworks");
  works.AddChild("gravelHeap", heap).Add<Model>(GravelMesh({0, 0, 0}, {2.4f, 2, 2.4f}));
  // The bed is centred under the full length and reaches 0.4 past the slabs on every side, which
  // also covers the kerbs. It is lifted by 0.02 to keep it off the ground's own plane.
  const Vec3 bedCentre{plot.min.x + kRoadPieces * kPieceLength / 2, 0.02f, roadZ};
  const MaterialPtr flat = MakeMaterial({.castsShadow = false});
  works.Add<Model>(
      MeshBuilder()
          .Plane(bedCentre, {kRoadPieces * kPieceLength + 0.8f, kPieceWidth + 0.8f}, kSand.Darker(0.1f))
          .Build(),
      flat);

  auto& road = works.Add<RoadManager>();
  road.RoadPatch = works.AddChild("RoadPatch", {plot.min.x, 0, roadZ});
  road.RoadPatch->Add<Model>(TrafficConeMesh());
  DiggingMachineManager& machine = BuildMachine(works.AddChild("roadMachine", loading));
  machine.manageRoad = road;
  machine.roadChunks = works.AddChild("roadChunks").SetActive(false);
  machine.roadChunks->Add<Model>(GravelMesh({0, 0, 0}, {1, 0.7f, 1}));

  // One mesh serves all the pieces. The painted stripe lies at 0.11, clear of the slab, and the
  // kerb is drawn once and mirrored to the other edge.
  MeshBuilder slab;
  slab.Block({0, 0, 0}, {kPieceLength, 0.08f, kPieceWidth}, kAsphalt)
      .Plane({0, 0.11f, 0}, {1.5f, 0.22f}, kPaintWhite);
  slab.MirrorZ([&] { slab.Block({0, 0, kPieceWidth / 2}, {kPieceLength, 0.2f, 0.35f}, kKerb); });
  const MeshPtr piece = slab.Build();
  // Entry i of the road, of the gravel points and of the paths belongs to the same piece, so the
  // three lists must grow together. The first piece is centred 1.6 from the western edge, the last
  // one 24.
  for (float i = 0; i < kRoadPieces; ++i) {
    const Vec3 place{plot.min.x + (i + 0.5f) * kPieceLength, 0, roadZ};
    road.road.emplace_back(works.AddChild("road", place).SetActive(false).Add<Model>(piece, flat).Owner());
    machine.roadChunksPoints.push_back(place - kForward * 1.6f);
    const Vec3 stand = place - kForward * 4.8f;
    // The next to last point lies one unit nearer the road than the stand, so the final leg leads
    // away from it and sets the truck's heading.
    road.pathScripts.emplace_back(
        works.Add<PathScript>(std::vector{loading, stand + Vec3{2.5f, 0, 1.2f}, stand + kForward, stand}));
  }
}

/// The turf lies only on an untouched pit, and costs nothing once the first level is gone.
class TurfCover : public Component {
 public:
  explicit TurfCover(LayerManager& layers) : _layers(layers) {}

 private:
  // A run that starts with some layers already dug never shows the turf.
  void OnStart() override { SetActive(_layers->layersCompleted == 0); }
  void OnFrame() override {
    // The first level counts as gone when as many layers are completed as the pit has lanes.
    // Switching off takes the sods below the cover along.
    if (_layers->layersCompleted >= pit::kLanes) SetActive(false);
  }

  Ref<LayerManager> _layers;
};

// Scatters sods over a group and lists them in its handler. The group has one collider for the
// whole, and each sod a small one of its own.
void BuildPatchGroup(Object& group, const MeshPtr& sod, int count, float size) {
  // The sibling index is the seed, so groups under one parent get different patterns.
  Scatter chance(group.SiblingIndex());
  group.SetTag("patches").Add<Collider>(Shape::Box({1, 0.6f, 0.6f}));
  auto& handler = group.Add<PatchedHandler>();
  for (int i = 0; i < count; ++i) {
    // The zero flattens the random point, so the sods stay level with the group.
    Object& patch = group.AddChild("patch", chance.InCube() * Vec3{0.9f, 0, 0.45f});
    // A size of 0.85 gives sods between 0.51 and 0.85.
    patch.SetLocalAngles({0, chance.Between(0, 360), 0}).SetLocalScale(size * chance.Between(0.6f, 1));
    patch.Add<Model>(sod);
    patch.Add<Collider>(Shape::Box(Vec3{0.1f}));
    // Kinematic, so gravity and collisions leave the sod lying where it is.
    patch.Add<Rigidbody>().SetKinematic(true);
    handler.patches.emplace_back(patch);
  }
}

void BuildTurf(Object& root, LayerManager& layers) {
  MeshBuilder turf;
  turf.Lump({0, 0.02f, 0}, {0.8f, 0.2f, 0.62f}, kGrass, 2);
  turf.Around(3, [&] { turf.Cone({0, 0.1f, 0.1f}, {0, 0.65f, 0.3f}, 0.1f, 0, kLeaf, 3); });
  const MeshPtr sod = turf.Build();

  // The cover's origin is the western edge of the pit, on its middle line, and the groups below
  // are placed relative to it.
  Object& cover = root.AddChild("surfacePatches", {site::kFirstPit.min.x, pit::TopOf(0) + kLooseEarthDepth,
                                                   site::kFirstPit.Centre().y});
  cover.Add<TurfCover>(layers);
  auto& manager = cover.Add<PatchesManager>();
  manager.parent = cover;
  // The mesh is captured by value, because the manager keeps this function after BuildTurf has
  // returned.
  manager.GroundTopLayerSmallPatches = [sod](Object& group) { BuildPatchGroup(group, sod, 3, 0.45f); };
  manager.GroundTopLayerSmallPatches1 = manager.GroundTopLayerSmallPatches;
  // A fixed seed, so the turf is laid out alike in every run.
  Scatter chance(9);
  for (int lane = 0; lane < pit::kLanes; ++lane) {
    // Steps of 2.4 with up to 1.8 of chance leave at least 0.6 between neighbours: the first group
    // starts 1.6 to 3.4 past the ramp, the second 4 to 5.8.
    for (float i = 0; i < kSodsInLane; ++i) {
      Object& group = cover.AddChild(
          "patches", {pit::RampAt(0) + 1.6f + i * 2.4f + chance.Between(0, 1.8f), 0, pit::LaneZ(lane)});
      BuildPatchGroup(group, sod, 1, 0.85f);
      manager.patchesOfFirstLayer.emplace_back(group);
    }
  }
}

}  // namespace

void BuildRoadworks(Object& root, LayerManager& layers) {
  BuildServiceRoad(root);
  BuildTurf(root, layers);
}

}  // namespace pelvaro
