#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace pelvaro {

/// A band of one kind of earth, some levels of the pit thick.
struct Stratum {
  int firstLevel;
  int endLevel;
  engine::Color color;
};

/// From the top down.
std::span<const Stratum> Strata();
const Stratum& StratumAt(int level);

/// A lump of loose earth about one unit across, standing on its origin. 13 triangles.
engine::MeshPtr ClodMesh(engine::Color color);
/// A crumb of the same earth in 4 triangles, to fly off a blade: too small and quick to show more.
engine::MeshPtr CrumbMesh(engine::Color color);
engine::MaterialPtr GoldenMaterial();

}  // namespace pelvaro
