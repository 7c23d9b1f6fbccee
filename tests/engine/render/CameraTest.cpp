/*
 * Checks that the camera's conversions between screen, world, ray and clip space agree with each
 * other, in perspective and orthographic views. It also checks which camera counts as the main
 * one, and that the shadow region follows a moving view in steps.
 */
#include "engine/render/Camera.h"

#include "engine/render/passes/ShadowRegion.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Cameras = EngineTest;

TEST_F(Cameras, ScreenRayAndPictureAgree) {
  Object& eye = Scenes::Root().AddChild("eye", {3, 20, -8}).SetLocalAngles({50, 30, 0});
  Camera& camera = eye.Add<Camera>();
  const Vec2 pixel{135, 240};
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 world = camera.ScreenToWorld(pixel, 10);
    // The third component of a screen position is the depth, the same 10 that was passed in.
    EXPECT_LT(glm::distance(camera.WorldToScreen(world), Vec3(pixel, 10)), 0.01f);

    const Ray ray = camera.ScreenToRay(pixel);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 0.001f);

    const Vec4 clip = camera.ViewProjection() * Vec4(world, 1);
    // The pixel is a quarter of the way across and down a 540 by 960 screen. Clip space runs from
    // -1 to 1 with y upwards, which gives -0.5 and 0.5.
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w, Vec2(-0.5f, 0.5f)), 0.001f) << "up and to the left";

    const Vec3 ground = camera.ScreenToGround(pixel, 2).value();
    EXPECT_NEAR(ground.y, 2, 0.001f);
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(ground)), pixel), 0.01f);
  }
  // Tilted above the horizon, a ray through the upper half of the screen finds no ground.
  eye.SetAngles({-10, 0, 0});
  EXPECT_FALSE(camera.ScreenToGround(pixel));
  EXPECT_LT(camera.WorldToScreen(eye.Position() - eye.Forward()).z, 0);
}

TEST_F(Cameras, TheMainOneIsKnownAtCreationAndFollowsWhatIsShown) {
  struct Asker : Component {
    void OnCreate() override { found = Camera::Main(); }
    Camera* found = nullptr;
  };
  EXPECT_EQ(Camera::Main(), nullptr);
  Object& first = Build([](Object& root) {
    // The asker is added before the camera, so it finds one only if OnCreate waits until the whole
    // object is built.
    root.Add<Asker>();
    root.Add<Camera>();
  });
  EXPECT_EQ(first.Get<Asker>().found, first.Find<Camera>());

  Frames();
  Camera& second = Scenes::Root().AddChild("second").Add<Camera>();
  EXPECT_EQ(Camera::Main(), &second);
  second.SetEnabled(false);
  // The newer camera is off, so the main one falls back to the first.
  EXPECT_EQ(Camera::Main(), first.Find<Camera>());
}

TEST(ShadowRegion, FollowsAPanSeldomAndByWholeTexels) {
  constexpr int kTexels = 1024;
  ShadowRegion region;
  region.Cover({Vec3(0), Vec3(40)}, kTexels);
  const Bounds first = region.Box();
  const float texel = first.Size().x / kTexels;
  int changes = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const Vec3 pan(0.137f * static_cast<float>(frame), 0, 0);
    // Cover returns whether the region changed. The pan goes on for about 27 units, so fewer than
    // 20 changes means it moves in occasional larger steps.
    changes += region.Cover({pan, pan + 40.f}, kTexels);
    EXPECT_LT(region.Box().min.x, pan.x);
    EXPECT_GT(region.Box().max.x, pan.x + 40);
    // Moving by a fraction of a texel would make shadow edges shimmer as the view pans.
    const float moved = (region.Box().min.x - first.min.x) / texel;
    EXPECT_NEAR(moved, std::round(moved), 0.01f);
  }
  EXPECT_LT(changes, 20);
}

}  // namespace
