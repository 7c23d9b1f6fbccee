/*
 * Makes templates that set up a Buildable whose stones can be laid one by one. AddStones does the
 * shared part: it lists each stone's place and colour, then ties a BrickStack to the Buildable's
 * events, so that index n in the list and in the stack means the same cell. The order of cells
 * must therefore be complete before a template is used. Buildings take it from their brickwork,
 * while road pieces write their own.
 */
#include "scenes/city/StoneModels.h"

#include "art/city/CityColors.h"
#include "art/city/StreetModels.h"
#include "art/city/bricks/BrickStack.h"
#include "engine/render/Model.h"
#include "engine/scene/Assets.h"
#include "game/construction/Buildable.h"
#include "game/construction/ConstructionManager.h"
#include "scenes/city/CityPlan.h"

namespace pelvaro {
namespace {

using namespace engine;

/// Brickwork and the order in which it is laid.
struct Stonework {
  Brickwork bricks;
  std::vector<Cell> order;
};

// The models made from one template share the same work, so nothing here changes it.
Buildable& AddStones(Object& model, const std::shared_ptr<const Stonework>& work, Vec3 scale) {
  auto& buildable = model.Add<Buildable>();
  for (const Cell& cell : work->order) {
    const Paint paint = work->bricks.PaintAt(cell);
    const Color color = paint.finish == Finish::Window ? palette::kGlass : paint.color;
    // The half moves from the cell's corner to its middle: cell (2, 0, 5) gives (2.5, 0.5, 5.5).
    // The scale is applied by hand because these places are in the model's space, outside the
    // scaled child.
    buildable.stones.push_back({work->bricks.ToLocal(Vec3(cell) + 0.5f) * scale, color});
  }
  // This pointer points at the bricks but owns the whole work, so the bricks live as long as the
  // stack holds it.
  auto& stack = model.AddChild("stones").SetLocalScale(scale).Add<BrickStack>(
      std::shared_ptr<const Brickwork>(work, &work->bricks));
  buildable.stoneShown.Subscribe(stack, [&stack, work](int index) { stack.Lay(work->order.at(index)); });
  buildable.stonesHidden.Subscribe(stack, &BrickStack::TakeDown);
  buildable.point = model.AddChild("point").SetActive(false);
  return buildable;
}

Template BuildingTemplate(const city::Lot& lot) {
  auto work = std::make_shared<Stonework>(Stonework{lot.Design().bricks, {}});
  work->order = work->bricks.Stones();
  return [work, size = lot.area.Size(), height = lot.height](Object& model) {
    Buildable& buildable = AddStones(model, work, Vec3{1});
    buildable.isBuilding = true;
    buildable.endPoint = kUp * height;
    buildable.point->Add<Model>(streets::MakeFinishingFrame(size - 0.6f),
                                MakeMaterial({.unlit = true, .castsShadow = false}));
  };
}

}  // namespace

void RegisterBuildingModels() {
  int number = 0;
  for (const city::Lot& lot : city::Plan::Current().lots) {
    // The loader keeps a reference to the lot, so the plan's lots must stay where they are while
    // it can still run.
    Assets::Register(ConstructionManager::BuildingAddress(++number),
                     [&lot] { return BuildingTemplate(lot); });
  }
}

Template RoadPieceTemplate() {
  const Cell slabs{7, 1, 28};
  auto work = std::make_shared<Stonework>(Stonework{Brickwork(slabs), {}});
  for (int z = 0; z < slabs.z; ++z) {
    for (int x = 0; x < slabs.x; ++x) {
      // Odd rows run backwards, so each row starts beside the slab laid last: x = 6 ends row 0 and
      // begins row 1.
      work->order.push_back({z % 2 == 0 ? x : slabs.x - 1 - x, 0, z});
      work->bricks.Set(work->order.back(), palette::kTarmac.Lighter(z % 2 == 0 ? 0 : 0.1f));
    }
  }
  const Vec3 size{streets::kRoadWidth, streets::kRoadLevel * 2, streets::kStretchLength};
  return [work, size, slabs, roller = streets::MakeRoller()](Object& model) {
    Buildable& buildable = AddStones(model, work, size / (Vec3(slabs) * Brickwork::kCellSize));
    buildable.startPoint = -kForward * (size.z / 2);
    buildable.endPoint = kForward * (size.z / 2);
    buildable.point->SetLocalPosition(buildable.startPoint).Add<Model>(roller);
  };
}

}  // namespace pelvaro
