#pragma once

#include "art/city/bricks/Brickwork.h"
#include "engine/render/Mesh.h"

namespace pelvaro {

/// The faces that touch the air, merged into as few rectangles as their paints allow, for a `BrickSheet`
/// material.
engine::Mesh MeshOf(const Brickwork& bricks);

/// A copy of any mesh that shows its own colours under a `BrickSheet` material.
engine::Mesh WithoutPattern(const engine::Mesh& mesh);

}  // namespace pelvaro
