#pragma once

#include "engine/render/Mesh.h"

/// The canal's pieces, around its middle at ground level. It runs along z; `size` is along x and z.
namespace pelvaro::waterfront {

engine::MeshPtr MakeCanalWalls(engine::Vec2 size, float depth);
/// The coping along both banks, for as long as it is not under a bridge.
engine::MeshPtr MakeQuay(engine::Vec2 size);
/// With its surface at 0, and ripples.
engine::MeshPtr MakeWater(engine::Vec2 size);
engine::MeshPtr MakeBoat(engine::Color hull);
/// The arches on both sides of a stretch of street.
engine::MeshPtr MakeBridgeArches();

}  // namespace pelvaro::waterfront
