/*
 * Lays out everything that stands in the city from the start: one ground mesh with a gap for the
 * canal, trees and small plants, the park and the railway. The plan's lots and streets decide
 * where plants may grow, so that what is built later finds its place free. Groves and meadow share
 * one test for open ground, while the avenues are placed by rule and do not ask it.
 */
#include "scenes/city/CityGround.h"

#include <algorithm>

#include "art/city/CityColors.h"
#include "art/city/RailwayModels.h"
#include "art/city/StreetModels.h"
#include "art/city/buildings/Recipes.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/Model.h"
#include "engine/render/Scatter.h"
#include "scenes/city/CityPlan.h"
#include "scenes/world/Countryside.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {
namespace {

using namespace engine;

// Grass lies at 0, tracks and footpaths above it and ruts above those. At equal heights the faces
// would flicker through each other.
constexpr float kTrackLevel = 0.015f;
constexpr float kRutLevel = 0.03f;
constexpr float kTrackWidth = 5.4f;
constexpr float kFootpathWidth = 2.2f;
// A fixed seed gives the same plants on every run.
constexpr unsigned kSeed = 26;
constexpr float kTreeSpacing = 4.2f;
constexpr float kTreeRoom = 1.6f;

// Cuts the area to the city first, so callers may pass one that reaches over the edge.
void Cover(MeshBuilder& ground, Rect area, float y, Color color) {
  area = area.Within(site::kCity);
  ground.Plane({area.Centre().x, y, area.Centre().y}, area.Size(), color);
}

Rect AreaOf(const city::Street& street, float width) {
  // The width is added to the length as well, so the area reaches half a width past each end and
  // covers the junctions there. Streets run towards smaller coordinates, hence the absolute value.
  return Rect::Around(street.Middle(), glm::abs(street.to - street.from) + width);
}

/// Bare earth with wheel ruts.
void AddTrack(MeshBuilder& ground, const city::Street& street) {
  Cover(ground, AreaOf(street, kTrackWidth), kTrackLevel, palette::kTrack);
  // The ruts are laid out along z and given a quarter turn for a street along x. The matching Pop
  // below is needed, or the next street would inherit this placement.
  ground.Push({street.Middle().x, kRutLevel, street.Middle().y}, {0, street.RunsAlongX() ? 90 : 0, 0})
      .Around(2, [&] {
        ground.Plane({0.6f, 0, 0.8f}, {0.45f, 13}, palette::kTrack.Darker(0.06f));
        ground.Plane({2, 0, -0.6f}, {0.45f, 14}, palette::kTrack.Darker(0.06f));
      });
  ground.Pop();
}

/// The lots beside the haul road have no street in front of them, but a footpath.
std::vector<Rect> Footpaths() {
  std::vector<Rect> paths;
  for (const city::Lot& lot : city::Plan::Current().lots) {
    // Takes the lots that reach the city's eastern edge and do not begin north of the gate. The
    // first lot drops out, as its southern edge is half a street's width north of the gate's
    // middle.
    if (lot.area.max.x < site::kCity.max.x || lot.area.min.y > site::kCityGate.z) continue;
    paths.push_back({lot.area.min - Vec2{0, kFootpathWidth}, {lot.area.max.x, lot.area.min.y}});
  }
  return paths;
}

MeshPtr MakeGround() {
  const Rect& all = site::kCity;
  const Rect& canal = city::kCanal;
  MeshBuilder ground;
  // Four pieces leave the canal open: everything west of it, everything east of it, and the strips
  // south and north of its ends.
  for (const Rect& grass : {Rect{all.min, {canal.min.x, all.max.y}}, Rect{{canal.max.x, all.min.y}, all.max},
                            Rect{{canal.min.x, all.min.y}, {canal.max.x, canal.min.y}},
                            Rect{{canal.min.x, canal.max.y}, {canal.max.x, all.max.y}}}) {
    Cover(ground, grass, 0, palette::kGrass);
  }
  for (const city::Street& street : city::Plan::Current().streets) {
    // A bridge gets no track, because it would lie across the gap left for the canal.
    if (!street.isBridge) AddTrack(ground, street);
  }
  for (const Rect& path : Footpaths()) Cover(ground, path, kTrackLevel, palette::kKerb);
  return ground.Build();
}

/// Tells whether a plant has room at a point: where nothing else will ever stand.
std::function<bool(Vec2)> OpenGround() {
  const city::Plan& plan = city::Plan::Current();
  const Vec2 hill{22, 20};
  const float line = city::kPlatform.x;
  // The last two areas are the hills over the tunnels, each beginning at its mouth and leading
  // away from the track. The northern one covers x from -172 to -150 and z from 30 to 50.
  std::vector<Rect> used{city::kPark,
                         city::kCanal,
                         {{line - 2, city::kSouthTunnel.z}, {line + 2, city::kNorthTunnel.z}},
                         Rect::Around({line - 3, city::kNorthTunnel.z + hill.y / 2}, hill),
                         Rect::Around({line + 3, city::kSouthTunnel.z - hill.y / 2}, hill)};
  for (const city::Lot& lot : plan.lots) used.push_back(lot.area);
  // Uses the full width of the finished street, which is not that of the track, so no tree has to
  // go when the street is built.
  for (const city::Street& street : plan.streets) used.push_back(AreaOf(street, streets::kStreetWidth));
  std::ranges::copy(Footpaths(), std::back_inserter(used));
  // Must come after all areas are gathered, as it widens each of them by the room a trunk needs.
  for (Rect& area : used) area = {area.min - kTreeRoom, area.max + kTreeRoom};
  // Holds its own copy of the areas, because the test is used after this function has returned.
  return [used](Vec2 at) {
    return std::ranges::none_of(used, [&](const Rect& area) { return area.Contains(at); });
  };
}

void PlantGroves(Object& trees, const std::function<bool(Vec2)>& hasRoom) {
  const auto batchOf = [&](Prop prop) { return &trees.Add<InstanceBatch>(PropMesh(prop)); };
  InstanceBatch* broadleaves = batchOf(Prop::Tree);
  InstanceBatch* pines = batchOf(Prop::Pine);
  InstanceBatch* blossoms = batchOf(Prop::Blossom);

  const Rect inside{site::kCity.min + kTreeSpacing, site::kCity.max - kTreeSpacing};
  Scatter scatter(kSeed);
  for (float z = inside.min.y; z < inside.max.y; z += kTreeSpacing) {
    for (float x = inside.min.x; x < inside.max.x; x += kTreeSpacing) {
      const Vec3 place = Vec3{x, 0, z} + scatter.InCube() * Vec3{1.4f, 0, 1.4f};
      // Waves slowly across the map between 0.12 and 0.72, which makes thick groves and clearings
      // instead of an even spread.
      const float lushness = 0.42f + 0.3f * std::sin(x * 0.19f) * std::cos(z * 0.23f);

      // A rejected place draws fewer numbers than a planted one. Moving a lot or adding a draw
      // therefore changes the trees that come after it too.
      if (scatter.Next() > lushness || !hasRoom({place.x, place.z})) continue;
      const float kind = scatter.Next();
      // The thresholds split the draws into 0.55 for broadleaves, 0.39 for pines and 0.06 for
      // blossoms.
      InstanceBatch* batch = kind < 0.55f ? broadleaves : kind < 0.94f ? pines : blossoms;
      const Quat turn = FromAngles({0, scatter.Between(0, 360), 0});
      batch->Add(Compose(place, turn, Vec3{scatter.Between(0.9f, 1.4f)}));
    }
  }
}

/// Along the footpaths, and across the street from every lot on the canal.
void PlantAvenues(Object& trees) {
  constexpr float kBank = 1.9f;
  auto& avenue = trees.Add<InstanceBatch>(PropMesh(Prop::Tree));
  const auto plant = [&](Vec2 place) {
    // The product of the coordinates serves as an angle that varies from tree to tree without
    // drawing from a scatter.
    avenue.Add(Compose({place.x, 0, place.y}, FromAngles({0, place.x * place.y, 0}), Vec3{0.8f}));
  };
  for (const Rect& path : Footpaths()) {
    for (const float x : {-5.5f, 5.5f}) plant({path.Centre().x + x, path.min.y - 2.5f});
  }
  for (const city::Street& street : city::Plan::Current().streets) {
    const float aside = street.Middle().x - city::kCanal.Centre().x;
    // Keeps the streets that run along the canal on either side. Those along x, bridges among
    // them, would put trees in the wrong place.
    if (street.RunsAlongX() || std::abs(aside) > streets::kStretchLength) continue;
    // Picks the bank on the street's own side: x is -84.1 for a street east of the canal and -97.9
    // for one west of it.
    const float bank = aside > 0 ? city::kCanal.max.x + kBank : city::kCanal.min.x - kBank;
    for (const float z : {-4.0f, 4.0f}) plant({bank, street.Middle().y + z});
  }
}

void BuildPark(Object& city) {
  // This lot is not in the plan. It exists only to run the recipe, so the park has no part, is
  // never under construction, and its props show at once.
  const city::Lot lot{"park", recipes::Park, city::kPark};
  const BuildingDesign design = lot.Design();
  Object& park = city.AddChild(lot.name, lot.Centre());
  park.Add<Model>(design.trim);
  for (const auto& placed : design.props) AddProp(park, placed);
}

void BuildRailway(Object& railway, const MaterialPtr& flat) {
  const float length = glm::distance(city::kNorthTunnel, city::kSouthTunnel);
  // The track is centred between the mouths: from z 30 to -112 it is 142 long with its middle at
  // -41.
  railway.AddChild("track", (city::kNorthTunnel + city::kSouthTunnel) / 2.0f)
      .Add<Model>(railway::MakeTrack(length), flat);
  const MeshPtr tunnel = railway::MakeTunnel();
  railway.AddChild("northTunnel", city::kNorthTunnel).Add<Model>(tunnel);
  // Both ends share one mesh, and the half turn makes this mouth face the northern one.
  railway.AddChild("southTunnel", city::kSouthTunnel).SetLocalAngles({0, 180, 0}).Add<Model>(tunnel);
}

}  // namespace

// The mesh is shared between props of a kind, so the tint is set on the model. The prop is
// returned visible, and a caller that wants it to appear later must hide it.
Object& AddProp(Object& lot, const BuildingDesign::Placed& placed) {
  Object& prop =
      lot.AddChild("prop", placed.position).SetLocalAngles({0, placed.turn, 0}).SetLocalScale(placed.scale);
  prop.Add<Model>(PropMesh(placed.prop)).tint = placed.tint;
  return prop;
}

void BuildCityGround(Object& city) {
  const MaterialPtr flat = MakeMaterial({.castsShadow = false});
  city.AddChild("ground").Add<Model>(MakeGround(), flat);
  const auto hasRoom = OpenGround();
  PlantGroves(city.AddChild("groves"), hasRoom);
  AddSmallPlants(city.AddChild("meadow"), site::kCity, kSeed, hasRoom);
  PlantAvenues(city.AddChild("avenues"));
  BuildPark(city);
  BuildRailway(city.AddChild("railway"), flat);
}

}  // namespace pelvaro
