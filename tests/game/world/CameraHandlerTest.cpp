/*
 * Drags and scrolls over a bare camera with a CameraHandler, then checks where it stands and its
 * field of view.
 */
#include "game/world/CameraHandler.h"

#include "support/GameTest.h"

namespace pelvaro {
namespace {

using namespace engine;
using CameraHandlerTest = GameTest;

TEST_F(CameraHandlerTest, PansAgainstTheDragAndZoomsWithinItsBounds) {
  Ref<Camera> camera;
  LaunchInto([&](Object& root) {
    camera = root.AddChild("camera", {0, 10, -10}).Add<Camera>();
    camera->Owner().Add<CameraHandler>().PanSpeed = 200;
  });
  EXPECT_EQ(camera->fieldOfView, 60);

  // Half the screen each way, at a sixtieth of the pan speed.
  Drag({100, 200}, {370, 680}, 1);
  EXPECT_NEAR(camera->Owner().Position().x, -1.67f, 0.1f);
  EXPECT_NEAR(camera->Owner().Position().z, -8.33f, 0.1f);
  // Six nearly full-screen drags would pan far past the bounds, so the camera ends exactly on
  // them.
  for (int drag = 0; drag < 6; ++drag) Drag({0, 0}, {530, 950}, 0.5);
  EXPECT_EQ(camera->Owner().Position(), (Vec3{-10, 10, -4}));

  // Four steps take 60 to 58, half a unit each; 500 either way overshoots and stops at 10 or 85.
  for (const auto& [steps, fieldOfView] : {std::pair{4, 58}, {500, 10}, {-500, 85}}) {
    Scroll({270, 480}, steps);
    EXPECT_EQ(camera->fieldOfView, fieldOfView);
  }
}

}  // namespace
}  // namespace pelvaro
