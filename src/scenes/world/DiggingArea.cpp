/*
 * Builds the pits with their lanes, their depth signs and the routes that machines drive. For each
 * area, BuildDiggingAreas makes a hole with a DigAbleLayers below it, and an AreaBuilder fills
 * that with groups of lanes, truck approaches, road paths and spawn points. Coordinates are
 * written in the pit's own space, with x along the pit from 0 to kLength, and AddPath shifts them
 * by the area's position. Layers and their paths go into parallel lists, so the order of building
 * matters.
 */
#include "scenes/world/DiggingArea.h"

#include "art/Palette.h"
#include "art/world/Machines.h"
#include "art/world/PitMeshes.h"
#include "art/world/PitShape.h"
#include "art/world/SiteProps.h"
#include "engine/render/Model.h"
#include "engine/render/flat/TextBlock.h"
#include "game/world/GameData.h"
#include "game/world/layers/DigAbleLayers.h"
#include "scenes/world/Countryside.h"
#include "scenes/world/Garage.h"
#include "scenes/world/LayerTemplates.h"
#include "scenes/world/PitView.h"
#include "scenes/world/SignText.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {
namespace {

using namespace engine;

// One lane number serves both the pit's shape and the game's layers, so the build stops if the two
// counts drift apart.
static_assert(pit::kLanes == kLayersPerGroup && pit::kLevelsPerField == kGroupsPerField);

// Distances from an end of the pit; those outside the rim are negative.
constexpr float kBulldozerStart = -1.2f;
constexpr float kCorner = -3.5f;
constexpr float kTrucksArrive = -6;
constexpr float kTrucksTurn = -8.2f;
/// How far a truck backs along the floor when it meets no bulldozer.
constexpr float kTruckRunOut = 3.5f;
// The two sides of the cross road, along z.
constexpr float kEastbound = 13.3f;
constexpr float kWestbound = 15.4f;

const Vec3 kDepthMeterPlace{9, 0, -13.6f};

/// Builds one area in its own space, which is that of PitShape.h.
class AreaBuilder {
 public:
  explicit AreaBuilder(DigAbleLayers& area)
      : _area(area), _object(area.Owner()), _origin(_object.Position()) {}

  void AddGroup(int index);
  void AddCommonPaths();
  void AddTruckApproaches(int lane);
  void AddMarkers();

 private:
  PathScript& AddPath(Object& holder, std::vector<Vec3> waypoints) const;
  PathScript& AddPath(std::vector<Vec3> waypoints) const { return AddPath(_object, std::move(waypoints)); }

  DigAbleLayers& _area;
  Object& _object;
  Vec3 _origin;
};

// Adds the area's position, read once in the constructor, to each point. With an origin at x = 40,
// a waypoint at -3.5 is stored as 36.5, so the area must be in place before its paths are made.
PathScript& AreaBuilder::AddPath(Object& holder, std::vector<Vec3> waypoints) const {
  for (Vec3& waypoint : waypoints) waypoint += _origin;
  return holder.Add<PathScript>(std::move(waypoints));
}

// Works in two passes, because CreateLayer puts a LayerScript on each lane object and the second
// pass reads it. CreateLayer looks in the group's first child, so "lanes" must stay first.
void AreaBuilder::AddGroup(int index) {
  const pit::Cut cut(index);
  const Vec3 middle{cut.XAt((cut.foot + cut.end) / 2), cut.floor, 0};
  auto& group = _object.AddChild("layerGroup", middle).Add<LayerParent>();
  Object& lanes = group.Owner().AddChild("lanes");
  for (int lane = 0; lane < pit::kLanes; ++lane) {
    // The length goes into the x scale, so content one unit long reaches from the foot of the cut
    // to its end.
    lanes.AddChild("layer", {0, 0, pit::LaneZ(lane)}).SetLocalScale({cut.end - cut.foot, 1, 1});
  }
  CreateLayer(group.Owner());

  for (int lane = 0; lane < pit::kLanes; ++lane) {
    Object& layer = lanes.Child(lane);
    const float z = pit::LaneZ(lane);
    group.layerScripts.emplace_back(layer.Get<LayerScript>());
    // Filled lane by lane and group by group: lane 1 of group 2 lands at index 2 * kLanes + 1, in
    // layerPath as well. Groups must therefore be added in rising order.
    _area.layersList.push_back(group.layerScripts.back());
    _area.layerPath.emplace_back(AddPath(
        layer, cut.Way(z, kBulldozerStart, cut.end - BulldozerMeshes::kReach, BulldozerMeshes::kHalfBase)));
    // Starts at kTrucksTurn, where the approach paths end, so a truck can pass from one to the
    // other without a jump.
    group.truckPath.truckBackPath[lane] =
        AddPath(layer, cut.Way(z, kTrucksTurn, cut.foot + kTruckRunOut, TruckMeshes::kHalfBase));
  }
  _area.layerParents.emplace_back(group);
}

void AreaBuilder::AddCommonPaths() {
  constexpr float kFarCorner = pit::kLength - kCorner;
  // GarageStand is used unshifted in the area's own space, so the garage counts as standing in the
  // same place beside each pit.
  const float bulldozerBay = GarageStand(GarageBay::Bulldozers).x;
  const float truckBay = GarageStand(GarageBay::Trucks).x;
  _area.pathToOtherEnd = AddPath({{kCorner, 0, kEastbound}, {kFarCorner, 0, kEastbound}});
  _area.pathToFirstEnd = AddPath({{kFarCorner, 0, kWestbound}, {kCorner, 0, kWestbound}});
  _area.startPathToRight = AddPath({{bulldozerBay, 0, kEastbound}, {kCorner, 0, kEastbound}});
  _area.startPathToLeft = AddPath({{bulldozerBay, 0, kEastbound}, {kFarCorner, 0, kEastbound}});
  _area.truckPathToRight = AddPath({{truckBay, 0, kEastbound}, {kCorner, 0, kEastbound}});
  _area.truckPathToLeft = AddPath({{truckBay, 0, kEastbound}, {kFarCorner, 0, kEastbound}});
}

/// Each ends turned away from the pit, ready to back in.
void AreaBuilder::AddTruckApproaches(int lane) {
  const float z = pit::LaneZ(lane);
  const Vec3 corner{kTrucksArrive, 0, pit::kWidth / 2 + 1};
  const Vec3 arrival{kTrucksArrive, 0, z};
  const Vec3 turned{kTrucksTurn, 0, z};
  // Mirrors a point along the pit: x = -6 becomes kLength + 6, with z unchanged.
  const auto atOtherEnd = [](Vec3 point) { return Vec3{pit::kLength - point.x, 0, point.z}; };

  // Subtracting the origin cancels what AddPath adds, so kTrucksReturn is one fixed place from
  // which the trucks of all areas come back.
  _area.truckComingPath[lane] = AddPath({site::kTrucksReturn - _origin, arrival, turned});
  _area.firstTimeTruckComingPath[lane] = AddPath({corner, arrival, turned});
  _area.truckComingPathToOtherEnd[lane] =
      AddPath({atOtherEnd(corner), atOtherEnd(arrival), atOtherEnd(turned)});
  _area.firstTimeTruckComingPathToOtherEnd[lane] = _area.truckComingPathToOtherEnd[lane];
}

void AreaBuilder::AddMarkers() {
  const Vec3 noseOut{0, 180, 0};
  _area.bulldozerSpawnPoint =
      _object.AddChild("bulldozerSpawnPoint", GarageStand(GarageBay::Bulldozers)).SetLocalAngles(noseOut);
  _area.truckSpawnPoint =
      _object.AddChild("truckSpawnPoint", GarageStand(GarageBay::Trucks)).SetLocalAngles(noseOut);
  _area.goldenEffectPosition = {_object.AddChild("goldenEffectPosition", {pit::kLength * 0.3f, 0, 0}),
                                _object.AddChild("goldenEffectPosition", {pit::kLength * 0.7f, 0, 0})};
}

/// Keeps a number and its unit side by side in the middle of a sign, however many digits the number has.
class NumberWithUnit : public Component {
 public:
  NumberWithUnit(Label& number, Label& unit) : _number(number), _unit(unit) {
    number.Aligned(Align::Right);
    unit.Aligned(Align::Left);
  }

 private:
  static constexpr float kEdge = 15;
  static constexpr float kGap = 30;

  static float WidthOf(const Label& label) {
    // A little more than the letters take, so that the label never has to shrink them.
    return TextBlock::Break(label.Text(), label.style.weight, 1e6f).width * label.style.size + 2;
  }

  void OnFrame() override {
    // The line break keeps the two texts apart in the comparison. Layout is redone when either
    // text changes, not when the sign's size does.
    std::string texts = _number->Text() + '\n' + _unit->Text();
    if (texts == _placed) return;
    _placed = std::move(texts);
    const float width = Owner().Get<Box>().Size().x;
    float number = WidthOf(*_number), unit = WidthOf(*_unit);
    // Too long for the sign: both give up room in proportion, and their labels shrink the letters.
    const float room = width - 2 * kEdge - kGap;
    if (number + unit > room) {
      const float share = room / (number + unit);
      number *= share;
      unit *= share;
    }
    // A sign 400 wide has room for 340. Widths of 135 and 165 fit, and left is 35. Widths of 240
    // and 160 are scaled by 0.85 to 204 and 136, and left is 15, which is kEdge.
    const float left = (width - number - kGap - unit) / 2;
    _number->Inset(left, 5, width - left - number, 5);
    _unit->Inset(left + number + kGap, 25, left, 5);
  }

  Ref<Label> _number;
  Ref<Label> _unit;
  std::string _placed;
};

void AddDepthMeter(DigAbleLayers& area, const MeshPtr& sign) {
  using Shape = DepthSignShape;
  Object& meter = area.Owner().AddChild("depthMeter", kDepthMeterPlace).SetActive(false);
  meter.SetLocalAngles({0, site::kCameraYaw / 2, 0}).Add<Model>(sign);
  Box& face = AddSignFace(meter, Shape::kFace, {Shape::kLean, 0, 0}, Shape::kSize);
  area.depthMeter = meter;
  Label& number = AddLabel(face, "depthMeterText", "0", {.size = 135, .color = kWhite});
  area.depthMeterText = number;
  Label& unit = AddLabel(face, "unit", Localised("Feet"), {.size = 100, .color = palette::kMachineYellow});
  // Goes on the face because OnFrame takes the width from the Box of its owner.
  face.Owner().Add<NumberWithUnit>(number, unit);
}

}  // namespace

std::vector<Ref<DigAbleLayers>> BuildDiggingAreas(Object& root, const GameData& data) {
  const auto looks = std::make_shared<const PitLooks>(data.normalSandMaterial, data.goldenSandMaterial);
  const MeshPtr sign = DepthSignMesh();
  const MeshPtr turf = TurfMesh();

  std::vector<Ref<DigAbleLayers>> areas;
  for (int index = 0; index < site::kAreaCount; ++index) {
    const Rect outline = site::PitOutline(index);
    Object& hole = root.AddChild("pit", {outline.min.x, 0, outline.Centre().y});
    // Must be the hole's first child: CreateSlope below switches on Child(0), which is this
    // object, once its outline is set and the PitView added.
    auto& area = hole.AddChild("digAbleLayers").SetActive(false).Add<DigAbleLayers>();
    area.outline = outline;
    hole.Add<PitView>(area, looks);
    CreateSlope(hole);

    AreaBuilder builder(area);
    for (int group = 0; group < pit::kGroups; ++group) builder.AddGroup(group);
    for (int lane = 0; lane < pit::kLanes; ++lane) builder.AddTruckApproaches(lane);
    builder.AddCommonPaths();
    builder.AddMarkers();
    AddDepthMeter(area, sign);

    Object& meadow = hole.AddChild("removeAblePatches");
    meadow.Add<Model>(turf);
    // The plots are in the pit's space, so the same two rectangles serve all pits. Pits pass the
    // seeds from 0 to kAreaCount - 1 and camps those from kAreaCount on, so no two plots are given
    // the same one.
    PlantMeadow(meadow, site::Grown(site::kFirstPit, -2), index);
    PlantMeadow(meadow, site::Grown(site::kCamp, -1.2f), index + site::kAreaCount);
    area.removeAblePatches = meadow;
    areas.emplace_back(area);
  }
  return areas;
}

}  // namespace pelvaro
