/*
 * Builds the intro's second scene: an office with a model city on a table, and a desk with the
 * contract. The places derive from the shots and stamp positions in the intro namespace, so that
 * camera, paper and stamp agree. BuildOffice makes the camera first, then the room, table, host
 * and desk, and hands the director the pieces it will control. The room, table and desk hang from
 * the scene separately, each at its own constant.
 */
#include "scenes/intro/IntroScene.h"

#include "art/Palette.h"
#include "art/intro/Actors.h"
#include "art/intro/OfficeProps.h"
#include "art/widgets/Kit.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "game/screens/effects/ColorFade.h"
#include "game/screens/effects/UvScroll.h"
#include "game/screens/intro/IntroUiManager.h"
#include "scenes/city/CityPlan.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

using Table = ModelTableShape;

constexpr float kFieldOfView = 68;
/// On the floor, at the foot of the windows.
const Vec3 kRoom{intro::kHost.position.x, 206, -240};
// The origin is at the table's height above the floor, so the river, rim and buildings are placed
// relative to that level.
const Vec3 kTable = kRoom + Vec3{0, Table::kHeight, 4.85f};
const Vec3 kRudira = kRoom + Vec3{0, 0, 3};
// The sheet lies 0.005 below the point where the stamp comes down, so the stamp stops just above
// it.
const Vec3 kPaper{intro::kContract.position.x, intro::kStampDown.y - 0.005f,
                  intro::kContract.position.z + 0.023f};
/// In the units of the screen, which the contract shares when the camera is above it.
const Vec2 kPaperSize{900, 1240};
// Turns paper units into world units: the sheet of 900 by 1240 becomes about 0.92 by 1.27.
constexpr float kPaperUnitsPerWorldUnit = 980;
// Side of a lot in the city's units. Dividing a table plot by it gives the scale of the models.
constexpr float kLotSide = 16;

/// From the far row to the near one. Those before Rudira are low.
constexpr const char* kModelCity[Table::kColumns][Table::kRows] = {
    {"Skyscraper", "Hotel", "School", "Cottage"},        {"Apartments", "TownHall", "FireStation", "Bakery"},
    {"Museum", "Cinema", "Townhouses", "Diner"},         {"OfficeTowers", "Castle", "Chapel", "Farm"},
    {"Hospital", "Pagoda", "Observatory", "Lighthouse"},
};

// Gives the director the sky, the sun and the lamps of this scene. The lamps hang from the scene
// and not the room, so their places are counted from kTable, which is in the scene's space.
void BuildRoom(Object& scene, IntroUiManager& director) {
  const MaterialPtr shadowless = MakeMaterial({.castsShadow = false});
  Object& room = scene.AddChild("room", kRoom);
  room.Add<Model>(OfficeRoomMesh(), shadowless);
  room.AddChild("desert").Add<Model>(DesertMesh(), shadowless);
  const MeshPtr palm = PottedPalmMesh();
  for (const float x : {-1.75f, 1.75f}) room.AddChild("palm", {x, 0, 1.1f}).Add<Model>(palm);

  director.skyboxMaterial = {.zenith = Rgb(0x2F8FE8), .horizon = Rgb(0xBFE6FF)};
  director.directionalLight = scene.AddChild("directionalLight").SetLocalAngles({48, 205, 0}).Add<Light>();
  for (const float x : {-0.8f, 0.8f}) {
    auto& lamp = scene.AddChild("lamp", kTable + Vec3{x, 1.6f, 0.9f}).Add<Light>(Light::Kind::Lamp);
    lamp.color = Rgb(0x66522C);
    lamp.range = 3.4f;
    director.secondSceneLights.emplace_back(lamp);
  }
}

BuildingScaler& BuildModelCity(Object& scene) {
  Object& table = scene.AddChild("modelTable", kTable);
  table.Add<Model>(ModelTableMesh());
  Object& river = table.AddChild("river");
  river.Add<Model>(ModelRiverMesh(), RippleMaterial());
  // With v at zero, any scrolling of the ripples is along u alone.
  river.Add<UvScroll>().scrollSpeed_v = 0;
  auto& glow = table.AddChild("rim").Add<ColorFade>();
  glow.material = MakeMaterial({.unlit = true, .castsShadow = false});
  glow.startColor = kGold;
  glow.endColor = kCream;
  // The model must use the same material object as the ColorFade, or the fading would not show on
  // the rim.
  glow.Owner().Add<Model>(ModelRimMesh(), glow.material);

  auto& scaler = table.Add<BuildingScaler>();
  scaler.easeType = Easing::OutBack;
  // The lawn lies slightly under the building's base so that the two don't flicker. This drop
  // shrinks with the building, to 0.01 * kPlot / 16, and must stay below the 0.001 by which the
  // building is raised, which holds for plots under 1.6.
  const MeshPtr lawn = MeshBuilder().Plane(-kUp * 0.01f, Vec2{kLotSide}, palette::kGrass).Build();
  for (int column = 0; column < Table::kColumns; ++column) {
    // Rows run from the near one to the far one, and that is the order of the scaler's list:
    // Cottage, School, Hotel, Skyscraper, then Bakery.
    for (int row = Table::kRows - 1; row >= 0; --row) {
      const city::Lot& lot = city::Plan::Current().LotNamed(kModelCity[column][row]);
      Object& building =
          AddShowBuilding(table, lot, Table::PlotCentre(column, row) + kUp * 0.001f, Table::kPlot / kLotSide);
      building.SetLocalAngles({0, 180, 0}).AddChild("lawn").Add<Model>(lawn);
      scaler.buildings.emplace_back(building);
    }
  }
  return scaler;
}

// The desk's origin is the middle of the paper, so the canvas needs only a small lift to stay
// clear of the desk's surface.
void BuildContract(Object& desk, IntroUiManager& director) {
  Canvas& paper = AddWorldCanvas(desk, "contract", kUp * 0.002f, kPaperSize, kPaperUnitsPerWorldUnit);
  // The sheet must keep its flat position on the desk, and things above it, such as the stamp,
  // must be able to cover it.
  paper.facesCamera = false;
  paper.hiddenByWorld = true;
  paper.Owner().SetLocalAngles({90, 180, 0});
  AddPlate(paper, "border", {.color = kCream, .radius = 16, .outline = 6, .outlineColor = kGold}).Inset(22);
  AddImage(paper, "crest", "bulldozer").At(0, 495).Sized(150);
  AddLabel(paper, "heading", Localised("IntroContract"), Heading(76)).At(0, 365).Sized(780, 100);
  AddLabel(paper, "terms", Localised("IntroContractText"), Prose(40)).At(0, 215).Sized(740, 190);

  AddLabel(paper, "signature", "Rudira", Heading(72, Rgb(0x2F62B8)))
      .At(205, -20)
      .Sized(320, 100)
      .Owner()
      .SetLocalAngles({0, 0, 7});
  AddPlate(paper, "line", {kSoftBrown, 2}).At(205, -82).Sized(330, 4);
  AddLabel(paper, "role", Localised("IntroFounder"), Prose(32, kSoftBrown)).At(205, -116).Sized(340, 50);

  // Where the stamp lands, in paper units. The difference is taken from stamp to paper because the
  // canvas is turned by 180 degrees, so its axes run against the world's: a stamp 0.1 further
  // along x lands at -98.
  const Vec3 seal = (kPaper - intro::kStampDown) * kPaperUnitsPerWorldUnit;
  // A faint print of the seal shows where the stamp will come down.
  Image& place = AddImage(paper, "sealPlace", "seal").Tinted(kSoftBrown.WithAlpha(0.16f));
  place.At(seal.x, seal.z).Sized(290).Owner().SetLocalAngles({0, 0, 12});
  // Place, size and tilt repeat those of the faint print, so that the mark fills it exactly once
  // shown. Change them together.
  director.signatureMark =
      AddImage(paper, "signatureMark", "seal").At(seal.x, seal.z).Sized(290).Hidden().Owner();
  director.signatureMark->SetLocalAngles({0, 0, 12});
}

}  // namespace

void BuildOffice(Object& scene, IntroUiManager& director) {
  Object& camera = scene.AddChild("secondCamera", intro::kHost.position + Vec3{0, 0.3f, 2.2f})
                       .SetLocalAngles({14, 180, 0});
  director.secondCamera = camera.Add<Camera>();
  director.secondCamera->fieldOfView = kFieldOfView;
  director.secondCamera->shadowDistance = 11;

  BuildRoom(scene, director);
  director.buildingScaler = BuildModelCity(scene);
  director.arabicCharacterAnimator = AddRudira(scene.AddChild("Rudira", kRudira));

  Object& desk = scene.AddChild("desk", kPaper);
  // The desk is told its height above the floor, the paper's level less the room's, and the
  // sheet's size in world units.
  desk.Add<Model>(DeskMesh(kPaper.y - kRoom.y, kPaperSize / kPaperUnitsPerWorldUnit));
  BuildContract(desk, director);
  // Placed in the scene and not on the desk, because the stamp's positions are in the same space
  // as kPaper.
  director.stamp = scene.AddChild("stamp", intro::kStampAside);
  director.stamp->Add<Model>(StampMesh());
}

}  // namespace pelvaro
