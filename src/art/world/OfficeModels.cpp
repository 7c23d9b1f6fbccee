/*
 * Models two kinds of site office on one shared cabin. Cabin puts the slab, walls, roof, door,
 * windows and leaning board into a builder and hands it over unbuilt. The two public functions
 * then add their own wall ribs or awning and the props beside it, and only they call Build.
 */
#include "art/world/OfficeModels.h"

#include "art/Palette.h"
#include "art/world/SiteProps.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace palette;
using Shape = OfficeShape;

// Half of kCabin's depth and width (4.4 / 2 and 7 / 2), written out by hand: a change to kCabin
// must be repeated here, or door, windows and ribs leave the walls.
constexpr float kFront = -2.2f;
constexpr float kSide = 3.5f;
constexpr Color kBoardBlue = Rgb(0x2E4A86);

void AddWindow(MeshBuilder& office, Vec3 centre, float width, Vec3 outward) {
  office.Panel(centre + outward * 0.1f, {width, 1.6f}, kPaintWhite, outward);
  const Vec3 along = glm::cross(kUp, outward) * (width / 4 - 0.03f);
  // Whatever the width, this leaves a bar of 0.16 between the panes and 0.14 of frame at the
  // sides: for width 3 the panes are 1.28 wide and sit 0.72 off the centre.
  for (const Vec3& pane : {centre - along, centre + along}) {
    office.Panel(pane + outward * 0.13f, {width / 2 - 0.22f, 1.26f}, kGlass, outward);
  }
}

void AddBoard(MeshBuilder& office, Color frame) {
  office.Push(Shape::kBoard, {Shape::kBoardLean, 0, 0});
  office.Box({0, 0, 0.16f}, {Shape::kBoardSize + 0.36f, 0.2f}, frame);
  office.Panel({0, 0, 0.04f}, Shape::kBoardSize, kBoardBlue).Pop();
  office.MirrorX([&] { office.Beam({2.4f, 4, 0.6f}, {2.4f, 5.7f, -0.7f}, {0.2f, 0.2f}, kSteel); });
}

MeshBuilder Cabin(Color walls, Color trim) {
  const Vec3& size = Shape::kCabin;
  MeshBuilder office;
  office.BevelBlock({0, 0, -0.4f}, {8, 0.1f, 7.6f}, 0.06f, kKerb);
  office.Block({0, 0, 0}, size, walls).Block({0, 0, 0}, {size.x + 0.2f, 0.5f, size.z + 0.2f}, kRock);
  office.BevelBlock(kUp * size.y, {size.x + 0.5f, 0.35f, size.z + 0.5f}, 0.15f, trim);
  office.BevelBlock({2.2f, 4.1f, 1.3f}, {1.4f, 0.7f, 1.1f}, 0.1f, kSteel);

  const float door = Shape::kDoorstep.x;
  // The layers step out by 0.02 so that they do not fight for depth, and the first, at 0.12,
  // clears the rock skirting that stands 0.1 proud of the wall.
  office.Panel({door, 1.7f, kFront - 0.12f}, {1.9f, 3.2f}, kPaintWhite);
  office.Panel({door, 1.62f, kFront - 0.14f}, {1.55f, 3}, kBoardBlue);
  office.Panel({door, 2.35f, kFront - 0.16f}, {1, 0.9f}, kGlass);
  AddWindow(office, {1.4f, 2.2f, kFront}, 3, -kForward);
  AddWindow(office, {kSide, 2.2f, 0}, 2.8f, kRight);
  AddBoard(office, kMachineYellow);
  return office;
}

}  // namespace

MeshPtr DiggingOfficeMesh(Color paint) {
  MeshBuilder office = Cabin(paint, kCream);
  for (float x = -3.2f; x < kSide; x += 0.8f)
    office.Panel({x, 2.1f, kFront - 0.03f}, {0.2f, 3.3f}, paint.Darker(0.12f));
  for (float z = -1.8f; z < -kFront; z += 0.72f) {
    office.Panel({kSide + 0.03f, 2.1f, z}, {0.2f, 3.3f}, paint.Darker(0.12f), kRight);
  }
  office.Push({3, 0.1f, -3.3f}).Around(3, [&] {
    office.Beam({0, 0, 0.6f}, {0, 1.5f, 0}, {0.12f, 0.12f}, kWood);
  });
  office.Block({0, 1.5f, 0}, {0.45f, 0.45f, 0.7f}, kMachineYellow).Pop();
  office.Push({1.3f, 0.1f, -3.4f}).Append(*TrafficConeMesh()).Pop();
  return office.Build();
}

MeshPtr ConstructionOfficeMesh(Color paint) {
  constexpr int kStripes = 7;
  constexpr float kStripeWidth = 0.5f;
  MeshBuilder office = Cabin(kCream, paint);
  // The middles of the stripes run from x = -0.1 to 2.9, so the awning is centred on the front
  // window at 1.4. An odd count gives both ends the paint colour.
  office.Push({-0.1f, 3.25f, kFront - 0.4f}, {-28, 0, 0});
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    office.Block(kRight * (kStripeWidth * static_cast<float>(stripe)), {kStripeWidth, 0.1f, 0.9f},
                 stripe % 2 == 0 ? paint : kPaintWhite);
  }
  office.Pop().Push({2.7f, 0.1f, -3.3f}, {0, 6, 0}, Vec3{0.7f}).Append(*BrickPalletMesh()).Pop();
  return office.Build();
}

}  // namespace pelvaro
