/*
 * Covers the land with grass, colour patches, trees, rocks and small plants, leaving the city, the
 * pits and the yard bare. The ground is one mesh cut around those holes. What lies or grows on it
 * is spread by Strew, which offers one random point per grid cell to a callback that may turn it
 * down. OpenLand answers whether a point has room, and Plant adds one instance to a batch. The
 * meshes come from the shared Plants.
 */
#include "scenes/world/Countryside.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/Palette.h"
#include "art/world/Nature.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/Scatter.h"
#include "engine/scene/Slot.h"
#include "scenes/world/SitePlan.h"
#include "scenes/world/Yard.h"

namespace pelvaro {
namespace {

using namespace engine;
using site::Grown;

// Half the side of the ground square, which runs from -700 to 700 on both axes.
constexpr float kHorizon = 700;
/// How far beyond the city and the site things grow.
constexpr float kWoodsDepth = 95;
constexpr float kMeadowDepth = 45;

/// Shared by all that is planted, so that each kind is one draw call.
struct Plants {
  MeshPtr oak = LeafyTreeMesh(palette::kLeaf);
  MeshPtr lime = LeafyTreeMesh(Rgb(0x8FCF45));
  MeshPtr maple = LeafyTreeMesh(Rgb(0xF5A83C));
  MeshPtr pine = PineTreeMesh();
  MeshPtr bush = BushMesh();
  MeshPtr boulder = BoulderMesh();
  MeshPtr flowers = FlowersMesh();
  MeshPtr tuft = GrassTuftMesh();
  MeshPtr blot = BlotMesh();
  MaterialPtr flat = MakeMaterial({.castsShadow = false});
};

Rect Settled() {
  return {glm::min(site::kCity.min, site::kFenced.min), glm::max(site::kCity.max, site::kFenced.max)};
}

/// Calls `visit` once for each cell of a grid, with a point somewhere in it.
void Strew(const Rect& plot, float spacing, unsigned seed, const std::function<void(Vec2, Scatter&)>& visit) {
  // Cells are counted in whole numbers, at least one per axis, then stretched to fill the plot. A
  // plot of 32 by 4 with a spacing of 5 gives 6 by 1 cells, each about 5.33 by 4.
  const glm::ivec2 cells(glm::max(plot.Size() / spacing, Vec2{1}));
  for (int i = 0; i < cells.x * cells.y; ++i) {
    // A fresh source per cell keeps the cells independent: a visit that returns early draws fewer
    // numbers without shifting its neighbours.
    Scatter chance(seed, i);
    const Vec2 within{chance.Between(0.15f, 0.85f), chance.Between(0.15f, 0.85f)};
    visit(plot.min + (Vec2{i % cells.x, i / cells.x} + within) * plot.Size() / Vec2{cells}, chance);
  }
}

void Plant(InstanceBatch& kind, Vec2 at, float size, Scatter& chance) {
  const Quat turn = FromAngles({0, chance.Between(0, 360), 0});
  kind.Add(Compose({at.x, 0, at.y}, turn, Vec3{size * chance.Between(0.8f, 1.2f)}),
           kWhite.Darker(chance.Between(0, 0.08f)));
}

/// From 0 in a clearing to 1 in a grove.
float Woodedness(Vec2 at) {
  // The two sines add up to between -2 and 2, so the result runs from -0.05 to 1.15 before it is
  // clamped.
  const float waves = std::sin(at.x * 0.11f + 1.7f * std::sin(at.y * 0.06f)) + std::sin(at.y * 0.13f + 2);
  return Clamp01(0.55f + 0.3f * waves);
}

/// Grass everywhere but in the pits, the yard and the city.
void AddGround(Object& land) {
  std::vector<Rect> holes = YardGround();
  holes.push_back(site::kCity);
  for (int area = 0; area < site::kAreaCount; ++area) holes.push_back(site::PitOutline(area));

  std::vector<float> lines[2] = {{-kHorizon, kHorizon}, {-kHorizon, kHorizon}};
  // The edges of the holes become grid lines, so no cell is part hole and part grass, and testing
  // its centre is enough. One hole from 10 to 20 on both axes gives the lines -700, 10, 20, 700
  // and nine cells, of which the middle one is left out.
  for (const int axis : {0, 1}) {
    for (const Rect& hole : holes) lines[axis].insert(lines[axis].end(), {hole.min[axis], hole.max[axis]});
    std::ranges::sort(lines[axis]);
  }
  MeshBuilder ground;
  for (std::size_t x = 1; x < lines[0].size(); ++x) {
    for (std::size_t z = 1; z < lines[1].size(); ++z) {
      const Rect cell{{lines[0][x - 1], lines[1][z - 1]}, {lines[0][x], lines[1][z]}};
      const auto covers = [&](const Rect& hole) { return hole.Contains(cell.Centre()); };
      if (cell.IsEmpty() || std::ranges::any_of(holes, covers)) continue;
      ground.Plane({cell.Centre().x, 0, cell.Centre().y}, cell.Size(), palette::kGrass);
    }
  }
  land.Add<Model>(ground.Build(), Slot<Plants>().flat);
}

/// Whether something of that radius may grow here.
class OpenLand {
 public:
  OpenLand() : _taken(YardGround()) {
    _taken.insert(_taken.end(), {site::kCity, site::kHelipad, site::kDiggingOffice, site::kConstructionOffice,
                                 site::kRoadworks});
    for (int area = 0; area < site::kAreaCount; ++area) {
      _taken.insert(_taken.end(), {site::PitOutline(area), site::AtArea(site::kCamp, area)});
    }
  }

  // Widens the rectangles by the radius: where one ends at x = 10, a radius of 2.5 refuses x = 12
  // and allows x = 13.
  bool HasRoom(Vec2 at, float radius) const {
    return std::ranges::none_of(_taken, [&](const Rect& rect) { return Grown(rect, radius).Contains(at); });
  }

 private:
  std::vector<Rect> _taken;
};

void AddWoods(Object& land, const OpenLand& open) {
  const Plants& plants = Slot<Plants>();
  auto& oaks = land.Add<InstanceBatch>(plants.oak);
  auto& limes = land.Add<InstanceBatch>(plants.lime);
  auto& maples = land.Add<InstanceBatch>(plants.maple);
  auto& pines = land.Add<InstanceBatch>(plants.pine);
  auto& bushes = land.Add<InstanceBatch>(plants.bush);
  auto& boulders = land.Add<InstanceBatch>(plants.boulder);
  Strew(Grown(Settled(), kWoodsDepth), 6, 1, [&](Vec2 at, Scatter& chance) {
    const bool onFence = Grown(site::kFenced, 2).Contains(at) && !Grown(site::kFenced, -2).Contains(at);
    if (onFence || !open.HasRoom(at, 2.5f)) return;
    const float kind = chance.Next();
    // The value of kind is drawn once and serves both branches. Outside the fence, where
    // Woodedness is 0.55, 55% of the points get a tree, about 20% a bush or boulder (0.45 * 0.45),
    // and the rest stay empty. Inside the fence no trees grow.
    if (!site::kFenced.Contains(at) && chance.Next() < Woodedness(at)) {
      Plant(kind < 0.38f ? pines : kind < 0.72f ? oaks : kind < 0.94f ? limes : maples, at, 1.1f, chance);
    } else if (kind < 0.45f) {
      Plant(kind < 0.27f ? bushes : boulders, at, 1, chance);
    }
  });
}

/// Lighter and darker patches, so that the grass is no flat sheet.
void AddGrassPatches(Object& land, const OpenLand& open) {
  const Plants& plants = Slot<Plants>();
  auto& patches = land.Add<InstanceBatch>(plants.blot, plants.flat);
  Strew(Grown(Settled(), kWoodsDepth), 13, 2, [&](Vec2 at, Scatter& chance) {
    const float radius = chance.Between(2.5f, 5.5f);
    if (!open.HasRoom(at, radius)) return;
    const Color shade = chance.Next() < 0.5f ? Rgb(0x98D366) : Rgb(0x82C458);
    const Quat turn = FromAngles({0, chance.Between(0, 360), 0});
    // Lifted a little above the ground at height 0, since surfaces at the same depth flicker. The
    // varied height also separates patches that overlap.
    patches.Add(Compose({at.x, chance.Between(0.01f, 0.03f), at.y}, turn, Vec3{radius}), shade);
  });
}

}  // namespace

void AddSmallPlants(Object& parent, const Rect& plot, unsigned seed,
                    const std::function<bool(Vec2)>& hasRoom) {
  const Plants& plants = Slot<Plants>();
  auto& flowers = parent.Add<InstanceBatch>(plants.flowers, plants.flat);
  auto& tufts = parent.Add<InstanceBatch>(plants.tuft, plants.flat);
  Strew(plot, 5, seed, [&](Vec2 at, Scatter& chance) {
    if (hasRoom(at)) Plant(chance.Next() < 0.35f ? flowers : tufts, at, 1, chance);
  });
}

void BuildCountryside(Object& root) {
  Object& land = root.AddChild("countryside");
  const OpenLand open;
  AddGround(land);
  AddGrassPatches(land, open);
  AddWoods(land, open);
  AddSmallPlants(land, Grown(Settled(), kMeadowDepth), 3, [&](Vec2 at) { return open.HasRoom(at, 1); });
}

void PlantMeadow(Object& parent, const Rect& plot, unsigned seed) {
  AddSmallPlants(parent, plot, seed, [](Vec2) { return true; });
  auto& bushes = parent.Add<InstanceBatch>(Slot<Plants>().bush);
  auto& boulders = parent.Add<InstanceBatch>(Slot<Plants>().boulder);
  // No room is asked for, so the caller must pass a clear plot. The shifted seed keeps the bushes
  // and boulders from repeating the random sequence of the small plants.
  Strew(plot, 6.5f, seed + 7,
        [&](Vec2 at, Scatter& chance) { Plant(chance.Next() < 0.6f ? bushes : boulders, at, 1, chance); });
}

}  // namespace pelvaro
