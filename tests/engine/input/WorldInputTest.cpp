/*
 * Sends pointer presses, moves and scrolling through the shared input and checks what reaches
 * pressable objects and the touch camera. The fixture aims a tilted camera at the world origin
 * from 60 units away. Pressables write their events to one list in order of arrival, and camera
 * tests compare where a ground point appears with where the finger is.
 */
#include "engine/input/Input.h"
#include "engine/input/Pressable.h"
#include "engine/input/TouchCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The screen point at which the fixture's camera shows the world origin.
const Vec2 kMiddle{270, 480};

class WorldInputTest : public EngineTest {
 protected:
  WorldInputTest() {
    Build([this](Object& object) {
      object.SetAngles({50, 30, 0});
      camera = object.Add<Camera>();
      camera->fieldOfView = 35;
      touch = object.Add<TouchCamera>();
      object.SetPosition(touch->PositionFor({}, 60));
    });
  }

  // The handlers capture a copy of the name, so they do not depend on the caller's string.
  Pressable& AddPressable(const std::string& name, Vec3 position) {
    Object& object = Scenes::Root().AddChild(name, position);
    object.Add<Collider>(Shape::Sphere(2));
    auto& pressable = object.Add<Pressable>();
    pressable.released.Subscribe(object, [=, this](Vec2) { heard.push_back(name + " released"); });
    pressable.tapped.Subscribe(object, [=, this] { heard.push_back(name + " tapped"); });
    pressable.cancelled.Subscribe(object, [=, this] { heard.push_back(name + " cancelled"); });
    return pressable;
  }

  // Moves in even steps, one per group of frames, then holds still before letting go. With no
  // frames held the pointer is released in motion, which the camera treats as a fling.
  void Drag(Vec2 from, Vec2 to, int frames, int framesHeld) {
    input.Press(from);
    Frames();
    for (int frame = 1; frame <= frames; ++frame) {
      input.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      Frames();
    }
    Frames(framesHeld);
    input.Release(to);
    Frames();
  }

  // How many pixels lie between a ground point's place on screen and the given pixel.
  float MissOf(Vec3 ground, Vec2 screen) const {
    return glm::distance(Vec2{camera->WorldToScreen(ground)}, screen);
  }

  Input& input = Input::Current();
  Ref<Camera> camera;
  Ref<TouchCamera> touch;
  std::vector<std::string> heard;
};

TEST_F(WorldInputTest, TheNearestPressableGetsATapButADragOrAnInterruptedPressIsNone) {
  // With the camera off, the long drag cannot pan the view, and both objects stay under the middle
  // of the screen.
  touch->SetEnabled(false);
  const auto& far = AddPressable("far", {});
  // Stands on the line from the camera to the origin, at a third of the distance, so it hides the
  // far one completely.
  auto& near = AddPressable("near", touch->PositionFor({}, 20));
  EXPECT_FALSE(far.FindPressPoint());

  Drag(kMiddle, kMiddle + 4.0f, 2, 0);
  Drag(kMiddle, kMiddle + 200.0f, 9, 0);
  // A few pixels of movement still make a tap, while 200 give just a release. The exchange empties
  // the list for the next part.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("near released", "near tapped", "near released"));

  input.Press(kMiddle);
  Frames();
  // Going to the background cancels the press, so letting go afterwards must report nothing more.
  app->EnterBackground();
  app->EnterForeground();
  input.Release(kMiddle);
  Frames(3);
  near.Owner().Get<Collider>().SetEnabled(false);
  Drag(kMiddle, kMiddle, 1, 0);
  EXPECT_THAT(heard, ElementsAre("near cancelled", "far released", "far tapped"));
}

TEST_F(WorldInputTest, APointerThatIsTakenNeitherPressesNorPans) {
  AddPressable("target", {});
  app->Cover();
  Frames();
  input.Press(kMiddle);
  Frames();
  // The cover goes away while the finger is still down. That pointer was taken when it pressed, so
  // its later move and release must neither tap nor pan.
  app->Uncover();
  Frames(2);
  input.Move(kMiddle + 5.0f);
  input.Release(kMiddle + 5.0f);
  Frames(3);
  EXPECT_TRUE(heard.empty());
  EXPECT_LT(MissOf({}, kMiddle), 0.1f);
}

TEST_F(WorldInputTest, TheGroundStaysUnderTheFingerAndOnlyAFlingCoasts) {
  const Vec3 grabbed = *camera->ScreenToGround({100, 200});
  // The 30 frames of holding still use up the speed, so the view stays where the finger left it.
  Drag({100, 200}, {400, 700}, 20, 30);
  Wait(2);
  EXPECT_LT(MissOf(grabbed, {400, 700}), 1);

  Drag({400, 700}, {300, 600}, 5, 0);
  Wait(3);
  // This time the finger lets go while moving, so the ground runs on beyond it until it comes to
  // rest.
  EXPECT_GT(MissOf(grabbed, {300, 600}), 50);
  const Vec3 rest = touch->Focus();
  Wait(1);
  EXPECT_EQ(touch->Focus(), rest);
}

TEST_F(WorldInputTest, TheViewKeepsToItsBoundaryAndGlidesIntoANewOne) {
  touch->boundaryMin = {-5, -3};
  touch->boundaryMax = {5, 3};
  Drag({500, 100}, {20, 900}, 5, 0);
  Wait(2);
  // The drag asks for far more than the boundary allows, so the view ends in its corner. The
  // boundary's second number is z on the ground.
  EXPECT_LT(glm::distance(touch->Focus(), Vec3{5, 0, 3}), 0.01f);

  touch->boundaryMax = {-2, 3};
  Frames();
  // The old focus now lies outside, but the view must ease towards the new edge and not jump.
  EXPECT_GT(touch->Focus().x, 3);
  Wait(2);
  EXPECT_NEAR(touch->Focus().x, -2, 0.05f);
}

TEST_F(WorldInputTest, WheelAndPinchZoomAroundThePointerWithinLimits) {
  const Vec3 pointedAt = *camera->ScreenToGround({400, 300});
  input.Scroll({400, 300}, 40);
  Wait(2);
  EXPECT_NEAR(touch->Distance(), touch->nearest, 0.01f);
  EXPECT_LT(MissOf(pointedAt, {400, 300}), 1);

  // The fingers go from 400 pixels apart to 200, so the distance doubles. No separate move is
  // sent, so the release positions themselves must count.
  input.Press({70, 480}, 0);
  input.Press({470, 480}, 1);
  Frames();
  input.Release({170, 480}, 0);
  input.Release({370, 480}, 1);
  Wait(1);
  EXPECT_NEAR(touch->Distance(), touch->nearest * 2, 0.01f);

  touch->ZoomToMaximum();
  Wait(2);
  EXPECT_NEAR(touch->Distance(), touch->farthest, 0.01f);
  // A disabled camera has to ignore the wheel.
  touch->SetEnabled(false);
  input.Scroll(kMiddle, 3);
  Wait(1);
  EXPECT_NEAR(touch->Distance(), touch->farthest, 0.01f);
}

}  // namespace
