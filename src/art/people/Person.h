#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

// A toy person, 2 units tall, who stands on the origin and faces +z.
namespace pelvaro {

struct PersonLook {
  engine::Color skin = engine::Rgb(0xFFCFA3);
  engine::Color hair = engine::Rgb(0x6B4226);
  engine::Color shirt = engine::Rgb(0x86C5F4);
  engine::Color trousers = engine::Rgb(0x3F5486);
  bool longHair = false;
  std::optional<engine::Color> hardHat = std::nullopt;
  /// With reflective bands.
  std::optional<engine::Color> vest = std::nullopt;
  bool clipboard = false;
};

/// Share these among all who look alike: each is one draw call.
struct PersonMeshes {
  engine::MeshPtr body;
  /// About the shoulder.
  engine::MeshPtr arm;
  /// About the hip.
  engine::MeshPtr leg;
};
PersonMeshes MakePerson(const PersonLook& look);

/// Gives `object` a jointed figure. Its animator stands "Idle", and goes to "Walk", "Work" or "Cheer" while
/// the parameter "IsWalk", "IsWork" or "IsCheer" is set.
engine::Animator& AddPerson(engine::Object& object, const PersonMeshes& meshes);
/// Changes the look of a figure that `AddPerson` gave to `object`.
void DressPerson(engine::Object& object, const PersonMeshes& meshes);

/// The whole figure as one mesh, for crowds. `stride` runs from -1 to 1, and 0 stands still.
engine::MeshPtr PersonInOnePiece(const PersonLook& look, float stride = 0);

}  // namespace pelvaro
