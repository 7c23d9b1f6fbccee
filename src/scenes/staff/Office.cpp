#include "art/widgets/Kit.h"
#include "art/world/OfficeModels.h"
#include "engine/input/Pressable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/staff/ManagerCanvas.h"
#include "game/staff/ManagerTutorial.h"
#include "game/staff/OpenManagerPanel.h"
#include "game/world/CameraController.h"
#include "game/world/PathScript.h"
#include "scenes/staff/Staff.h"
#include "scenes/world/SignText.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace theme;

/// With its board.
const Vec3 kTapSize{8, 8, 7};
/// In the opening view, a unit of the screen is about as large as one of a canvas of this scale.
constexpr float kScreenUnitsPerWorldUnit = 28;

/// Between the helipad and the garage, to the edge of the yard: one overlooks the pit, the other the trucks.
std::vector<Vec3> WayToWork(Trade trade, Vec3 door) {
  const float lane = (site::kHelipad.max.x + site::kGarage.min.x) / 2 - 0.2f;
  const float behindPad = site::kHelipad.max.y + 1;
  const float yardEdge = site::kHaulRoad.max.y + 0.6f;
  const float spot = trade == Trade::Digging ? -2.5f : -8.5f;
  return {door,
          {door.x, 0, std::min(behindPad, door.z - 0.6f)},
          {lane, 0, std::min(behindPad, door.z - 0.6f)},
          {lane, 0, yardEdge},
          {spot, 0, yardEdge},
          {spot + 0.4f, 0, yardEdge - 0.9f}};
}

void AddBoard(Object& office, bool isDigging) {
  Box& board =
      AddSignFace(office, OfficeShape::kBoard, {OfficeShape::kBoardLean, 0, 0}, OfficeShape::kBoardSize);
  Plate& tile = AddPlate(board, "tile", {kCream, 30}).At(Anchor::Left, 104, 0).Sized(180, 196);
  AddImage(tile, "icon", isDigging ? "bulldozer" : "truck").Inset(6);
  AddLabel(board, "name", Localised("ManagersSign"), Heading(96, kWhite)).Inset(206, 20, 14, 20);
}

ManagerCanvas& AddBadge(Object& office, std::string name, Trade trade) {
  // Both hang to the left of the offices: over the roofs, the opening view has the level bar and the buttons.
  const Vec2 corner = site::kDiggingOffice.min;
  const Vec3 place = office.ToLocal({corner.x - 4, trade == Trade::Digging ? 5.5f : 0.9f, corner.y});
  const Canvas& canvas = AddWorldCanvas(office, std::move(name), place, {250, 76}, kScreenUnitsPerWorldUnit);
  auto& badge = canvas.Owner().Add<ManagerCanvas>();
  Plate& pill = AddPlate(canvas, "panel", Smoke()).Inset(0, 4, 0, 4).Hidden();
  pill.color = Ink(TradeColor(trade)).WithAlpha(0.85f);
  Plate& disc =
      AddPlate(pill, "disc", Tile(TradeColor(trade).Lighter(0.7f))).At(Anchor::Left, 30, 0).Sized(80);
  disc.style.radius = kRound;
  disc.style.outlineColor = kOutline;
  badge.panel = pill.Owner();
  badge.powerImage = AddImage(disc, "powerImage", "").Inset(11);
  badge.timerText = AddLabel(pill, "timerText", "", Heading(40, kWhite)).Inset(74, 0, 14, 0);
  return badge;
}

Object& AddClickHand(Object& office, std::string name) {
  const Canvas& canvas =
      AddWorldCanvas(office, std::move(name), {0.5f, 2, -2.2f}, {400, 400}, kScreenUnitsPerWorldUnit);
  GuideHand(canvas, "guide");
  return canvas.Owner().SetActive(false);
}

}  // namespace

void BuildOffice(ProjectManagers& staff, Trade trade, const CameraController& camera) {
  const bool isDigging = trade == Trade::Digging;
  const std::string prefix = isDigging ? "digManager" : "consManager";
  const Vec2 plot = (isDigging ? site::kDiggingOffice : site::kConstructionOffice).Centre();
  const Vec3 place{plot.x, 0, plot.y + 0.4f};

  Object& office = staff.Owner().AddChild(prefix + "Container", place).SetActive(false);
  office.Add<Model>((isDigging ? DiggingOfficeMesh : ConstructionOfficeMesh)(TradeColor(trade)));
  office.Add<Collider>(Shape::Box(kTapSize), kUp * (kTapSize.y / 2));
  office.Add<Pressable>();
  office.Add<OpenManagerPanel>().isDigManager = isDigging;
  AddBoard(office, isDigging);

  ProjectManagers::Kind& kind = staff.KindOf(isDigging);
  kind.managerPath = staff.Owner().Add<PathScript>(WayToWork(trade, place + OfficeShape::kDoorstep));
  kind.canvas = AddBadge(office, prefix + "Canvas", trade);

  ManagerTutorial::Lesson& lesson = staff.managerTutorial->LessonOf(isDigging);
  lesson.container = office;
  lesson.clickHand = AddClickHand(office, prefix + "ClickHand");
  // Offices and badges show between the side buttons and above the message, with the yard below them.
  const Vec2 focus = site::kDiggingOffice.Centre() + Vec2{3, -9};
  lesson.cameraPosition =
      camera.mobileTouchCamera->PositionFor({focus.x, 0, focus.y}, site::kOpeningDistance);
}

}  // namespace pelvaro
