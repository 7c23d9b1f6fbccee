/*
 * Checks the brick buildings of the city. One test builds a small box by hand and compares its
 * stones, surface and triangles with numbers worked out from its size. The other goes through the
 * lots of the city plan, checks the stones of each design and puts the finished building before a
 * camera for a picture.
 */
#include "art/city/CityColors.h"
#include "art/city/bricks/BrickMesh.h"
#include "art/city/bricks/BrickSheet.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "scenes/city/CityGround.h"
#include "scenes/city/CityPlan.h"
#include "scenes/world/SitePlan.h"
#include "support/GameTest.h"

namespace pelvaro {
namespace {

using namespace engine;

float AreaOf(const Mesh& mesh) {
  float area = 0;
  for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
    // Three indices make a triangle, and half the length of the cross product of two sides is its
    // area.
    const auto corner = [&](int index) { return mesh.Vertices()[mesh.Indices()[first + index]].position; };
    area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  return area;
}

TEST(Brickwork, OnlyTheSkinIsLaidAndDrawn) {
  Mason mason({8, 8});
  mason.South(mason.Box({2, 2, 6, 5, 4}, palette::kCoral)).Patch(0, 0, 6, 1, palette::kStone);
  const Brickwork bricks = mason.Finish().bricks;

  // 120 cells less a hollow of 36 leaves 84. The hollow is 4 by 3 and three courses high, because
  // there is a top but no floor.
  EXPECT_EQ(bricks.Stones().size(), 6 * 5 * 4 - 4 * 3 * 3);
  const Mesh mesh = MeshOf(bricks);
  // The top has 30 cell faces and the walls 88; the underside is not drawn.
  EXPECT_FLOAT_EQ(AreaOf(mesh), (6 * 5 + 2 * (6 + 5) * 4) * Brickwork::kCellSize * Brickwork::kCellSize);
  // Drawn one by one, those 118 faces would take 236 triangles, so this holds only if neighbouring
  // faces are merged.
  EXPECT_LE(mesh.TriangleCount(), 20);
}

using Buildings = GameTest;

TEST_F(Buildings, GrowFromHundredsOfStonesToThousandsAndRiseFromTheGround) {
  screenSize = {600, 700};
  Ref<Object> stage;
  Ref<Object> camera;
  LaunchInto([&](Object& root) {
    root.Add<Model>(MeshBuilder().Plane({0, 0, 0}, {400, 400}, palette::kGrass).Build());
    camera = root.AddChild("camera").SetAngles({site::kCameraPitch, site::kCameraYaw, 0});
    camera->Add<Camera>().fieldOfView = 20;
    stage = root.AddChild("stage");
  });

  std::vector<std::size_t> counts;
  for (const city::Lot& lot : city::Plan::Current().lots) {
    const BuildingDesign design = lot.Design();
    const std::vector<Cell> stones = design.bricks.Stones();
    counts.push_back(stones.size());
    // Stones must come in order of height, or a building laid in list order would not rise from
    // the ground.
    EXPECT_TRUE(std::ranges::is_sorted(stones, {}, [](const Cell& stone) { return stone.y; })) << lot.name;
    // At least one course of the grid must stay empty, as a building that fills it may have been
    // cut off.
    EXPECT_LT(design.bricks.Courses(), design.bricks.Size().y) << lot.name << " is cut off at the top";

    // Clears the previous building, so that each picture shows one alone.
    stage->DestroyChildren();
    stage->AddChild(lot.name).Add<Model>(design.FinishedMesh(), BrickSheet::Current().solid);
    for (const auto& placed : design.props) AddProp(*stage, placed);
    const float extent = std::max(glm::length(lot.area.Size()), lot.height * 1.1f);
    // Looks at a point 35 percent of the way up and backs off in proportion to the larger of
    // footprint and height, so small and tall buildings both fit the frame.
    camera->SetPosition(kUp * (lot.height * 0.35f) - camera->Forward() * extent * 3.3f);
    Frames();
    Look(fmt::format("building{:02}", counts.size()));
  }
  EXPECT_EQ(counts.size(), 26u);
  EXPECT_NEAR(counts.front(), 400, 50);
  EXPECT_NEAR(std::ranges::max(counts), 6000, 500);
}

}  // namespace
}  // namespace pelvaro
