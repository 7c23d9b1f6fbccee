/*
 * Assembles the machines as trees of child objects and hands references to the parts to the script
 * on the root, which switches and moves them later. The small helpers return the component or
 * object that they made, so that its result can go straight into a script field. Parts and effects
 * that are not wanted at the start are made inactive. The order of the steps matters, because
 * later helpers hang things on children whose references earlier ones have stored.
 */
#include "scenes/world/MachineTemplates.h"

#include "art/world/Effects.h"
#include "engine/physics/SweptTrigger.h"
#include "engine/render/Scatter.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/world/machines/BladeHandler.h"
#include "game/world/machines/BullDozerScript.h"
#include "game/world/machines/SuperBulldozer.h"
#include "game/world/machines/TruckScript.h"
#include "game/world/roadworks/PatchedHandler.h"

namespace pelvaro {
namespace {

using namespace engine;

// One and a half turns a second.
constexpr float kWheelDegreesPerSecond = 540;

// The emitter comes back rather than the child; callers whose field holds the object to be
// switched on take its Owner().
ParticleEmitter& AddHiddenEffect(Object& machine, std::string name, Vec3 place, ParticleStyle style) {
  return machine.AddChild(std::move(name), place).SetActive(false).Add<ParticleEmitter>(std::move(style));
}

Object& AddPart(Object& parent, std::string name, const MeshPtr& mesh, const MachineLooks& looks) {
  return parent.AddChild(std::move(name)).Add<Model>(mesh, looks.paint).Owner();
}

/// Gets its mesh when the machine takes up some earth.
Model& AddClod(Object& heap, Vec3 place, Vec3 scale, const MachineLooks& looks) {
  // The seed is the number of children the heap already has, so clods added one after another get
  // different seeds, while a machine built again looks the same.
  Scatter chance(heap.ChildCount());
  Object& clod = heap.AddChild("clod", place).SetLocalScale(scale);
  clod.SetLocalAngles({0, chance.Between(0, 360), 0});
  return clod.Add<Model>(nullptr, looks.looseEarth);
}

/// The trigger stays on the body, so that it does not swing with the arm. It reaches back under the tracks,
/// for the clods that the blade passes over while the machine comes off a ramp.
template <class Blade>
void EquipToDig(Digger& digger) {
  constexpr float kReach = BulldozerMeshes::kReach;
  const Vec3 size{1.9f, 1.6f, 3.2f};
  Object& machine = digger.Owner();
  Object& blade = machine.AddChild("bladeHandler").SetTag(std::string(PatchedHandler::kBladeTag));
  // Half the height lifts the box to stand on the machine's ground level. Half the depth is taken
  // off the front edge to find the centre, so the box runs from kReach - 3.0 to kReach + 0.2 along
  // z.
  blade.Add<SweptTrigger>(size, Vec3{0, size.y / 2, kReach + 0.2f - size.z / 2});
  digger.bladeHandler = blade.Add<Blade>();
  digger.brickParticle = AddHiddenEffect(machine, "brickParticle", {0, 0.5f, kReach + 0.2f}, BladeCrumbs());
  digger.brickBackParticle = AddHiddenEffect(machine, "brickBackParticle", {0, 0.2f, -1.3f}, TrackCrumbs());
}

// Works for any machine with single `tapEffect` and `boostEffect` objects. The tail is the z of
// the machine's back, and so negative.
template <class Machine>
void AddBoostEffects(Machine& machine, float tail) {
  machine.tapEffect = AddHiddenEffect(machine.Owner(), "tapEffect", {0, 0.5f, tail}, TapTrail()).Owner();
  machine.boostEffect = AddHiddenEffect(machine.Owner(), "boostEffect", {0, 1, tail}, BoostFlames()).Owner();
}

/// A roll of earth runs before the blade for as long as the crumbs fly, and a full load is a heap on top.
void AddCarriedEarth(BullDozerScript& bulldozer, const MachineLooks& looks) {
  // Children of the arm are placed from its pivot, not from the machine's origin. Taking the pivot
  // off puts the heap at height 0.2 and kReach ahead of the machine while the arm is at rest.
  const Vec3 beforeBlade = Vec3{0, 0.2f, BulldozerMeshes::kReach} - BulldozerMeshes::kArmPivot;
  Object& heap = bulldozer.bulldozerHandle->AddChild("bulldozerPatch", beforeBlade).SetActive(false);
  bulldozer.bulldozerPatch = heap;
  for (const float x : {-0.6f, 0.0f, 0.6f}) {
    // The middle clod is taller, which gives the load a crown.
    const float height = x == 0 ? 2.1f : 1.6f;
    bulldozer.bullPatchesCarry.emplace_back(AddClod(heap, {x, 0, 0.1f}, {1, height, 1}, looks));
    // These hang on the crumb effect's own object and so appear and vanish with it. That needs
    // `brickParticle` to be set already. The list ends up with heap and roll clods in turn, six in
    // all.
    bulldozer.bullPatchesCarry.emplace_back(
        AddClod(bulldozer.brickParticle->Owner(), {x, -0.45f, -0.15f}, {0.85f, 1.3f, 0.85f}, looks));
  }
}

}  // namespace

void BuildBulldozer(Object& object, const MachineLooks& looks) {
  auto& bulldozer = object.Add<BullDozerScript>();
  Object& arm = object.AddChild("bulldozerHandle", BulldozerMeshes::kArmPivot);
  bulldozer.bulldozerHandle = arm;
  bulldozer.oldBulldozerParts = {AddPart(object, "body", looks.bulldozer.body, looks),
                                 AddPart(arm, "arm", looks.bulldozer.arm, looks)};
  // The second set stays hidden until it is swapped in. Both arms hang on the same pivot object,
  // so a swap keeps the angle of the arm.
  bulldozer.newLimitedTimeBulldozerParts = {
      AddPart(object, "deluxeBody", looks.deluxe.body, looks).SetActive(false),
      AddPart(arm, "deluxeArm", looks.deluxe.arm, looks).SetActive(false)};
  object.AddChild("exhaust", BulldozerMeshes::kExhaust).Add<ParticleEmitter>(ExhaustPuffs());
  // Must come before AddCarriedEarth, which hangs clods on the `brickParticle` made here.
  // AddCarriedEarth also needs `bulldozerHandle`, set above.
  EquipToDig<BladeHandler>(bulldozer);
  AddCarriedEarth(bulldozer, looks);
  AddBoostEffects(bulldozer, -1.5f);
}

void BuildTruck(Object& object, const MachineLooks& looks) {
  auto& truck = object.Add<TruckScript>();
  object.Add<Model>(looks.truck.body, looks.paint);
  truck.backPart =
      AddPart(object, "backPart", looks.truck.tipper, looks).SetLocalPosition(TruckMeshes::kTipperHinge);
  // The spawn point and the load are children of the tipper, so they swing about its hinge when it
  // tips.
  truck.spawnPoint = truck.backPart->AddChild("spawnPoint", TruckMeshes::kLoad);

  Object& load = truck.backPart->AddChild("patch", TruckMeshes::kLoad).SetActive(false);
  truck.patch = load;
  for (const float z : {-0.45f, 0.5f}) AddClod(load, {0, 0, z}, {1.45f, 1.7f, 1.45f}, looks);
  for (const Vec3& place : {Vec3{0, 0.75f, 0.05f}, Vec3{0.3f, 0.55f, 0.65f}, Vec3{-0.35f, 0.55f, 0.3f},
                            Vec3{0.2f, 0.55f, -0.5f}}) {
    truck.meshes.emplace_back(AddClod(load, place, {0.85f, 1.1f, 0.85f}, looks));
  }
  AddBoostEffects(truck, -TruckMeshes::kHalfLength);
}

SuperBulldozer& BuildSuperBulldozer(Object& object, const MachineLooks& looks) {
  using Look = SuperBulldozerMeshes;
  auto& super = object.Add<SuperBulldozer>();
  super.body = AddPart(object, "body", looks.super.body, looks);
  for (const float side : {-1.0f, 1.0f}) {
    for (const float end : {-1.0f, 1.0f}) {
      Object& wheel = AddPart(object, "wheel", looks.super.wheel, looks);
      // Multiplying by the signs mirrors one wheel position to four corners: side -1 with end 1
      // flips x alone, and the 1 in the middle keeps the height.
      auto& spinner = wheel.SetLocalPosition(Look::kWheel * Vec3{side, 1, end}).Add<AutoMoveAndRotate>();
      spinner.rotateDegreesPerSecond = {kWheelDegreesPerSecond, 0, 0};
      super.wheels.emplace_back(spinner);
    }
    // One jet for each side, outside the loop over the ends. It hangs on the body rather than the
    // root, so it follows whatever the body does.
    super.activeParticleSystems.emplace_back(
        AddHiddenEffect(*super.body, "jet", Look::kJet * Vec3{side, 1, 1}, JetFlames()));
  }
  // Here the boost is a list of two objects, flames and sparkles, so AddBoostEffects does not fit.
  super.boostEffect = {AddHiddenEffect(object, "boostEffect", {0, 1, -1.5f}, BoostFlames()).Owner(),
                       AddHiddenEffect(object, "boostEffect", {0, 1.5f, 0}, SuperSparkles()).Owner()};
  super.dropParticle = AddHiddenEffect(object, "dropParticle", {0, 0.9f, 0}, LandingPuff());
  super.spawnPoint = object.AddChild("spawnPoint", {0, 1.2f, 0});
  EquipToDig<SuperBladeHandler>(super);
  return super;
}

}  // namespace pelvaro
