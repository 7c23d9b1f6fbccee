#pragma once

#include "engine/render/Mesh.h"

// Each stands on its origin.
namespace pelvaro {

/// About 5 units tall.
engine::MeshPtr LeafyTreeMesh(engine::Color leaves);
engine::MeshPtr PineTreeMesh();
engine::MeshPtr BushMesh();
engine::MeshPtr BoulderMesh();
engine::MeshPtr FlowersMesh();
engine::MeshPtr GrassTuftMesh();
/// A flat, white blot of radius 1, to be tinted.
engine::MeshPtr BlotMesh();

}  // namespace pelvaro
