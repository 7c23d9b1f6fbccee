#pragma once

#include <vector>

#include "engine/render/Mesh.h"

// All in the space of a pit: see PitShape.h.
namespace pelvaro {

/// The empty pit, its ramps, banded walls and bottom, from the rim down to a level.
struct PitShell {
  /// The first level that is left out.
  int endLevel = 0;
  engine::MeshPtr mesh;
};

/// A shell down to the foot of each stratum in turn, the last one whole. What lies under the earth that is
/// left cannot be seen, and the software driver pays for every hidden face.
std::vector<PitShell> PitShellMeshes();
/// What shows of a lane whose topmost layer is of that group, lying along z = 0. The seed varies the
/// loose earth of the top level.
engine::MeshPtr LaneMesh(int group, bool golden, unsigned seed);
/// The meadow over a pit that is only staked out.
engine::MeshPtr TurfMesh();

}  // namespace pelvaro
