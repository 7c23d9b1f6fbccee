#pragma once

#include "engine/render/Mesh.h"

namespace pelvaro {

/// The small things that stand around in the city. Each faces south.
enum class Prop {
  Tree,
  Pine,
  Blossom,
  Lamp,
  Bench,
  Flowers,
  Parasol,
  Car,    ///< white, to be tinted
  Hedge,  ///< one unit square, to be stretched
};

/// Shared, so all of a kind are one draw call.
const engine::MeshPtr& PropMesh(Prop prop);

/// A windmill's sails, around the z axis.
engine::MeshPtr MakeSails();

}  // namespace pelvaro
