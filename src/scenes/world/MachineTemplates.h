#pragma once

#include "art/world/Machines.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace pelvaro {

class SuperBulldozer;

/// Made once for a scene and shared by all its machines.
struct MachineLooks {
  BulldozerMeshes bulldozer = StandardBulldozer();
  BulldozerMeshes deluxe = DeluxeBulldozer();
  TruckMeshes truck = DumpTruck();
  SuperBulldozerMeshes super = SuperBulldozerLook();
  /// Glows a little, so that a machine stands out even in the shade of a pit.
  engine::MaterialPtr paint = engine::MakeMaterial({.emissive = engine::Rgb(0x180A02)});
  /// For things too small and too many to cast shadows.
  engine::MaterialPtr looseEarth = engine::MakeMaterial({.castsShadow = false});
};

void BuildBulldozer(engine::Object& object, const MachineLooks& looks);
void BuildTruck(engine::Object& object, const MachineLooks& looks);
SuperBulldozer& BuildSuperBulldozer(engine::Object& object, const MachineLooks& looks);

}  // namespace pelvaro
