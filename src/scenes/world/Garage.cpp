#include "scenes/world/Garage.h"

#include "art/world/SiteProps.h"
#include "engine/render/Model.h"
#include "game/world/machines/MachineManagers.h"
#include "scenes/world/MachineTemplates.h"
#include "scenes/world/SignText.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {
namespace {

using namespace engine;

const Vec3 kFacingThePit{0, 180, 0};

Vec3 GaragePosition() { return {site::kGarage.Centre().x, 0, site::kGarage.Centre().y}; }

/// In the garage's own space.
Vec3 DoorOf(GarageBay bay) {
  // The half turn mirrors x: with the garage at x = 50 and an offset of 4, the bulldozers' bay
  // ends up at 46 and the trucks' at 54.
  const float side = bay == GarageBay::Bulldozers ? 1 : -1;
  return {side * GarageShape::kBayOffset, 0, GarageShape::kDepth / 2};
}

Vec3 StandOf(GarageBay bay) { return DoorOf(bay) + kForward * 0.3f; }

Label& AddBoard(Object& garage, std::string name, GarageBay bay) {
  const Vec3 place = GarageShape::kBoard + kRight * DoorOf(bay).x;
  Box& board = AddSignFace(garage, place, {GarageShape::kBoardLean, 180, 0}, GarageShape::kBoardSize);
  return AddLabel(board, std::move(name), "", {.size = 100, .color = kWhite}).Inset(12);
}

Object& AddStandIn(Object& garage, std::string name, GarageBay bay, const MachineLooks& looks) {
  const bool isTruck = bay == GarageBay::Trucks;
  Object& machine = garage.AddChild(std::move(name), StandOf(bay));
  machine.Add<Model>(isTruck ? looks.truck.body : looks.bulldozer.body, looks.paint);
  // A separate object at the joint, so that turning it swings the arm or tipper about that point.
  Object& part = machine.AddChild("part", isTruck ? TruckMeshes::kTipperHinge : BulldozerMeshes::kArmPivot);
  part.Add<Model>(isTruck ? looks.truck.tipper : looks.bulldozer.arm, looks.paint);
  return machine;
}

}  // namespace

// Repeats the position and turn that BuildGarage gives the object, so the two must change
// together.
Vec3 GarageStand(GarageBay bay) { return GaragePosition() + FromAngles(kFacingThePit) * StandOf(bay); }

void BuildGarage(Object& parent, MachineManagers& fleet, const MachineLooks& looks) {
  Object& garage = parent.AddChild("garage", GaragePosition()).SetLocalAngles(kFacingThePit);
  garage.Add<Model>(GarageMesh());
  fleet.bulldozerCount = AddBoard(garage, "bulldozerCount", GarageBay::Bulldozers);
  fleet.truckCount = AddBoard(garage, "truckCount", GarageBay::Trucks);
  fleet.tempBulldozer = AddStandIn(garage, "tempBulldozer", GarageBay::Bulldozers, looks);
  fleet.tempTruck = AddStandIn(garage, "tempTruck", GarageBay::Trucks, looks);

  Object& shutter =
      garage.AddChild("shutter", DoorOf(GarageBay::Bulldozers) + kUp * GarageShape::kDoorHeight);
  // Scaling works from the object's origin at the head of the door, so a height of 0.01 leaves the
  // shutter rolled up there.
  shutter.SetLocalScale({1, 0.01f, 1}).SetActive(false).Add<Model>(ShutterMesh());
  fleet.shutter = shutter;
}

}  // namespace pelvaro
