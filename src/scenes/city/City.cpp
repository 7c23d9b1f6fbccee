/*
 * Turns the city plan into scene objects: first the ground, then one part for each step of the
 * plan, in the plan's order, with its finished form hidden. Each part, its trucks' ways and their
 * ways back go into parallel lists of the construction manager, so a position in those lists is
 * the part number that the plan's lots and streets carry. Meshes that parts have in common are
 * made once and shared, and a junction is paved by the first street in that order that touches it.
 */
#include "scenes/city/City.h"

#include <algorithm>
#include <map>

#include "art/city/StreetModels.h"
#include "art/city/bricks/BrickMesh.h"
#include "art/city/bricks/BrickSheet.h"
#include "engine/render/Model.h"
#include "game/construction/BuildablePart.h"
#include "game/construction/ConstructionManager.h"
#include "scenes/city/Canal.h"
#include "scenes/city/CityGround.h"
#include "scenes/city/CityPlan.h"
#include "scenes/city/StoneModels.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kSailTurnSeconds = 9;

/// Builds the parts in their order, and keeps the meshes that they share.
class PartBuilder {
 public:
  explicit PartBuilder(Object& city) : _city(city) {}

  BuildablePart& Building(const city::Lot& lot) {
    const BuildingDesign design = lot.Design();
    BuildablePart& part = AddPart(lot.name, lot.Centre(), design.FinishedMesh());
    part.isBuilding = true;
    part.angle = 0;
    // Every stone counts as one chunk, so a change to a recipe also changes how much the building
    // needs.
    part.chunksRequiredToBuild = static_cast<int>(design.bricks.Stones().size());
    part.plot = part.Owner().AddChild("plot");
    part.plot->Add<Model>(PlotMesh(lot.area.Size()), _flat);

    // The canal hangs below the city, not below this building. Only the object that plays its
    // reveal joins the extras.
    if (lot.name == city::kCanalOpener) part.extraObjects.push_back(BuildCanal(_city));
    if (design.sailHub) part.extraObjects.push_back(AddSails(*part.targetObject, *design.sailHub));
    for (const auto& placed : design.props) {
      part.extraObjects.push_back(AddProp(*part.targetObject, placed).SetActive(false));
    }
    return part;
  }

  BuildablePart& Road(const city::Street& street) {
    BuildablePart& part = AddPart("Street", {street.Middle().x, 0, street.Middle().y}, _stretch);
    part.angle = street.RunsAlongX() ? 270 : 180;
    part.targetObject->SetLocalAngles({0, part.angle, 0});
    for (const Vec2& end : {street.from, street.to}) {
      // An end outside the city gets no junction. Comparing floats exactly works because streets
      // that meet got their common end from the same column and row.
      if (!site::kCity.Contains(end) || std::ranges::count(_pavedJunctions, end) > 0) continue;
      _pavedJunctions.push_back(end);
      part.baseMeshRenderer.push_back(AddJunction(*part.targetObject, end));
    }
    return part;
  }

 private:
  BuildablePart& AddPart(const std::string& name, Vec3 position, MeshPtr mesh) {
    auto& part = _city.AddChild(name + "Site", position).Add<BuildablePart>();
    part.targetObject = part.Owner().AddChild(name).SetActive(false);
    part.meshRenderer = part.targetObject->Add<Model>(std::move(mesh), BrickSheet::Current().seeThrough);
    return part;
  }

  static Object& AddSails(Object& mill, Vec3 hub) {
    // Only the inner object spins. The holder, which is what the caller gets, keeps its own
    // rotation and can be shown without disturbing the turning.
    Object& holder = mill.AddChild("hub", hub).SetActive(false);
    Object& sails = holder.AddChild("sails");
    sails.Add<Model>(MakeSails());
    sails.Tween().Spin({0, 0, 360}, kSailTurnSeconds).Ease(Easing::Linear).Loops(Tween::kForever);
    return holder;
  }

  /// Junctions that differ only by a turn share a mesh.
  Model& AddJunction(Object& street, Vec2 centre) {
    std::array<bool, 4> arms = city::Plan::Current().ArmsOf(centre);
    int quarters = 0;
    // Looks for a known mesh by turning the arms a quarter at a time. With {N,E,S} stored, a
    // junction open to {E,S,W} matches after one step and is turned by 90 degrees. If nothing
    // matches, four steps have brought the arms back to where they began, so the new mesh fits as
    // it is and the turn of 360 degrees changes nothing.
    for (; quarters < std::ssize(arms) && !_junctions.contains(arms); ++quarters) {
      std::rotate(arms.begin(), arms.begin() + 1, arms.end());
    }
    MeshPtr& mesh = _junctions[arms];
    if (!mesh) mesh = std::make_shared<Mesh>(WithoutPattern(*streets::MakeJunction(arms)));
    Object& junction =
        street.AddChild("junction").SetPosition({centre.x, 0, centre.y}).SetAngles({0, quarters * 90, 0});
    return junction.Add<Model>(mesh, BrickSheet::Current().seeThrough);
  }

  MeshPtr PlotMesh(Vec2 size) {
    // The key is the exact size, so sizes that differ by a rounding error merely get a mesh each.
    MeshPtr& mesh = _plots[{size.x, size.y}];
    if (!mesh) mesh = streets::MakePlot(size);
    return mesh;
  }

  Object& _city;
  MaterialPtr _flat = MakeMaterial({.castsShadow = false});
  MeshPtr _stretch = std::make_shared<Mesh>(WithoutPattern(*streets::MakeStretch()));
  std::map<std::array<bool, 4>, MeshPtr> _junctions;
  std::map<std::pair<float, float>, MeshPtr> _plots;
  std::vector<Vec2> _pavedJunctions;
};

// Keeps the order of the lines, so that the way and the way back with the same position belong to
// the same place to unload.
pelvaro::Paths AddPaths(Object& holder, const std::vector<city::Line>& lines) {
  pelvaro::Paths paths;
  for (const city::Line& line : lines) paths.path.push_back(holder.Add<PathScript>(line));
  return paths;
}

}  // namespace

ConstructionManager& BuildCity(Object& root) {
  const city::Plan& plan = city::Plan::Current();
  RegisterBuildingModels();
  Object& city = root.AddChild("City");
  BuildCityGround(city);

  PartBuilder builder(city);
  auto& construction = root.AddChild("ConstructionManager").Add<ConstructionManager>();
  for (const city::Part& step : plan.parts) {
    BuildablePart& part =
        step.isBuilding ? builder.Building(plan.lots[step.index]) : builder.Road(plan.streets[step.index]);
    // These three lists must grow together, for roads as well as buildings, or the plan's part
    // numbers would point at the wrong entries.
    construction.buildableParts.push_back(part);
    construction.buildablePath.push_back(AddPaths(part.Owner(), step.ways));
    construction.buildableBackPath.push_back(AddPaths(part.Owner(), step.waysBack));
    // Counts lots from 1 and skips roads, so this list is shorter than the others and is not
    // indexed by part.
    if (step.isBuilding) construction.addressableIndex.push_back(step.index + 1);
  }
  return construction;
}

}  // namespace pelvaro
