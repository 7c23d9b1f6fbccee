#pragma once

#include "engine/render/Mesh.h"

// All in the space of a pit: see PitShape.h.
namespace pelvaro {

/// The empty pit: its ramps, banded walls and bottom.
engine::MeshPtr PitShellMesh();
/// What shows of a lane whose topmost layer is of that group, lying along z = 0. The seed varies the
/// loose earth of the top level.
engine::MeshPtr LaneMesh(int group, bool golden, unsigned seed);
/// The meadow over a pit that is only staked out.
engine::MeshPtr TurfMesh();

}  // namespace pelvaro
