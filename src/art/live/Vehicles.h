#pragma once

#include <vector>
#include "engine/render/Mesh.h"

namespace pelvaro {

// Each stands on its origin and faces +z.

/// Saloons, a taxi, a van and a bus.
std::vector<engine::MeshPtr> CarMeshes();
/// An engine and a coach, 13 long.
engine::MeshPtr TrainMesh();

}  // namespace pelvaro
