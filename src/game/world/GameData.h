#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// What the world's machines, pools and effects are made from. Each template puts its component on the object
/// that it is given.
struct GameData {
  engine::Template layersPrefabForAndroid;
  engine::Template buildableChunks;
  /// The clod of each layer group.
  std::vector<engine::MeshPtr> meshes;
  engine::Template bullDozerScript;
  engine::Template loaderTruckScript;
  engine::Template roadChunk;

  engine::MaterialPtr defaultBuildingMaterial;
  engine::MaterialPtr defaultRoadMaterial;
  engine::MaterialPtr normalSandMaterial;
  engine::MaterialPtr goldenSandMaterial;
  engine::MaterialPtr transparentMaterial;
  /// Takes the place of a group's own clod in a golden layer.
  engine::MeshPtr goldenMesh;
  /// What flies off a blade in each group, and in a golden layer.
  std::vector<engine::MeshPtr> crumbs;
  engine::MeshPtr goldenCrumb;

  engine::Template blockPlaceParticle;
  engine::Template earningTextPopUp;
  engine::Template goldenLayerEffect;
};

/// A hidden copy of a template, as the component of type `T` on it.
template <class T>
T& InstantiateHidden(engine::Object& parent, std::string name, const engine::Template& build) {
  engine::Object& copy = parent.Instantiate(std::move(name), [&](engine::Object& object) {
    object.SetActive(false);
    build(object);
  });
  return copy.Get<T>();
}

}  // namespace pelvaro
