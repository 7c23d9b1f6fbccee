/*
 * Draws small scenes into an offscreen GLES picture and judges the pixels and the renderer's
 * counts of triangles and calls. A lawn seen from above gives the fixtures a known background,
 * where a ball's shadow falls as far towards +x as the ball is high. The keeping tests draw a
 * scene for several frames, change something, and hold the result against a picture by a new
 * renderer. The last tests use Painter directly and the sample world.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/Quality.h"
#include "engine/render/SampleWorld.h"
#include "engine/render/flat/Painter.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kGrass = Rgb(0x8CCB5E);
constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kBlue = Rgb(0x0000FF);

// Compares red, green and blue by their distance and leaves alpha out; a single channel may be off
// by about 12 of 255.
MATCHER_P(Looks, expected, "") {
  *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.05f;
}

class Drawing : public EngineTest {
 protected:
  // GL holds an error until it is asked for, so one check after the last frame covers them all.
  void Draw(int times = 1) {
    for (int i = 0; i < times; ++i) renderer.Draw(context.Width(), context.Height());
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  }

  // Stands before the renderer so that the context exists when the renderer is made and is still
  // there when it is destroyed.
  pelvaro::OffscreenContext context{540, 960};
  Renderer renderer;
};

/// Grass seen from straight above, in a sun that throws shadows towards +x, as long as things are high.
class DrawingALawn : public Drawing {
 protected:
  DrawingALawn() {
    // Pitched 45 degrees down and turned to +x: a shadow lands as far in +x as its caster is high,
    // so a ball at (0, 4, 0) darkens (4, 0, 0).
    root.AddChild("sun").SetLocalAngles({45, 90, 0}).Add<Light>();
    root.AddChild("lawn").Add<Model>(MeshBuilder().Plane({0, 0, 0}, {200, 200}, kGrass).Build(),
                                     MakeMaterial({.castsShadow = false}));
  }

  Model& Put(Vec3 position, const MeshPtr& mesh, const MaterialPtr& material = nullptr) {
    return root.AddChild("model", position).Add<Model>(mesh, material);
  }
  // Shows the last frame at the pixel where the camera sees this point, so anything higher up may
  // cover it.
  Color At(Vec3 world) {
    const Vec3 screen = camera.WorldToScreen(world);
    return context.Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  // Judges green alone, so the point has to be clear of red or blue things in the view.
  bool IsShaded(Vec3 onGrass) { return At(onGrass).g < 0.8f * kGrass.g; }
  static MeshPtr Sheet(Color color) { return MeshBuilder().Plane({0, 0, 0}, {2, 2}, color).Build(); }

  // Declared before the camera, whose initializer needs it.
  Object& root = Scenes::Root();
  Camera& camera = root.AddChild("camera", {0, 30, 0}).SetLocalAngles({90, 0, 0}).Add<Camera>();
  MeshPtr ball = MeshBuilder().Sphere({0, 0, 0}, 1, kRed).Build();
  MaterialPtr unlit = MakeMaterial({.unlit = true, .castsShadow = false});
};

TEST_F(DrawingALawn, ShadowsFallAwayFromTheSunAlsoFromOutsideTheView) {
  Put({0, 4, 0}, ball);
  Put({-25, 20, 5}, ball);
  Put({0, 4, -5}, ball, MakeMaterial({.castsShadow = false}));
  Draw();
  EXPECT_TRUE(IsShaded({4, 0, 0}));
  EXPECT_TRUE(IsShaded({-5, 0, 5}));
  EXPECT_FALSE(IsShaded({4, 0, -5}));
  EXPECT_THAT(At({-4, 0, 0}), Looks(kGrass));
}

TEST_F(DrawingALawn, AStillShadowIsKeptButNeverOutlivesItsCause) {
  // The outer balls stay put and keep the shadow map from moving while the ones between them
  // change.
  Put({-8, 4, -12}, ball);
  Put({4, 4, 12}, ball);
  Model& moved = Put({0, 4, 0}, ball);
  Model& hidden = Put({0, 4, 4}, ball);
  // A copy of its own, as appending to the shared ball would change the other models too.
  Model& grown = Put({0, 4, -4}, std::make_shared<Mesh>(*ball));
  Draw(5);
  EXPECT_EQ(renderer.Stats().shadowTriangles, 0);
  EXPECT_TRUE(IsShaded({4, 0, 0}));

  moved.Owner().SetPosition({-6, 4, 0});
  Draw();
  EXPECT_FALSE(IsShaded({4, 0, 0}));
  EXPECT_TRUE(IsShaded({-2, 0, 0}));

  hidden.visible = false;
  Draw();
  EXPECT_FALSE(IsShaded({4, 0, 4}));

  // The mesh grows in place behind the same pointer, so the renderer has to notice the change in
  // its contents.
  grown.mesh->Append(*ball, Compose({0, 0, -3}));
  Draw();
  EXPECT_TRUE(IsShaded({4, 0, -4}));
  EXPECT_TRUE(IsShaded({4, 0, -7}));
}

TEST_F(DrawingALawn, AMeshWithAShadowStandInCastsThatInstead) {
  const MeshPtr withStandIn = std::make_shared<Mesh>(*ball);
  withStandIn->shadow = MeshBuilder().Box({0, 0, 0}, Vec3(1.2f), kWhite).Build();
  Put({0, 4, 0}, withStandIn);
  Draw();
  // A box has 12 triangles and the ball 80, so an equal count shows that the ball cast nothing
  // itself.
  EXPECT_EQ(renderer.Stats().shadowTriangles, withStandIn->shadow->TriangleCount());
  EXPECT_TRUE(IsShaded({4, 0, 0}));
  EXPECT_THAT(At({-4, 0, 0}), Looks(kGrass));
}

TEST_F(DrawingALawn, SharedMeshesAreOneCallAndWhatCannotBeSeenIsNotDrawn) {
  for (int i = 0; i < 20; ++i) Put({0, 1, i - 10}, ball).tint = kWhite.Darker(static_cast<float>(i) / 40);
  // Of these three one counts: the second is added as not shown and the third lies outside the
  // view. With the 20 balls above that makes 21, in one call, and the lawn is the other.
  auto& batch = root.AddChild("batch", {3, 0, 0}).Add<InstanceBatch>(ball);
  batch.Add(Compose({0, 1, 0}));
  batch.Add(Compose({0, 1, 3}), kWhite, false);
  batch.Add(Compose({50, 1, 0}));
  Put({0, 40, 0}, ball);
  Put({0, 1, 0}, ball).SetActive(false);
  Put({0, 1, 0}, ball).Owner().SetLayer(3);
  camera.layerMask = ~(1u << 3);
  Draw();
  EXPECT_EQ(renderer.Stats().drawCalls, 2);
  EXPECT_EQ(renderer.Stats().triangles, 2 + 21 * ball->TriangleCount());
}

TEST_F(DrawingALawn, SeeThroughSurfacesBlendFromFarToNear) {
  const MaterialPtr glass =
      MakeMaterial({.tint = kWhite.WithAlpha(0.5f), .unlit = true, .blend = Blend::Alpha});
  // Added nearest first, so the order of adding would blend wrongly. Far to near, blue over black
  // gives (0, 0, 0.5), and red over that (0.5, 0, 0.25).
  Put({0, 3, 0}, Sheet(kRed), glass);
  Put({0, 2, 0}, Sheet(kBlue), glass);
  Put({0, 1, 0}, Sheet(kBlack), unlit);
  Draw();
  EXPECT_THAT(At({0, 0, 0}), Looks(Color{0.5f, 0, 0.25f}));
}

TEST_F(DrawingALawn, AMirroredModelKeepsItsOutsideAndItsLight) {
  const MeshPtr roof = MeshBuilder().Push({0, 0, 0}, {0, 90, 0}).Roof({0, 0, 0}, {3, 1, 3}, kWhite).Build();
  Put({0, 0, 3}, roof);
  // A negative scale reverses the winding, so without a correction the outside would be culled or
  // lit from the wrong side.
  Put({0, 0, -3}, roof).Owner().SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_GT(At({-0.7f, 0.5f, 3}).r, At({0.7f, 0.5f, 3}).r + 0.1f);
  for (const float x : {-0.7f, 0.7f}) EXPECT_THAT(At({x, 0.5f, -3}), Looks(At({x, 0.5f, 3})));
}

TEST_F(DrawingALawn, ATextureLiesUprightAndMovesWithItsOffset) {
  unlit->texture = Texture::Paint(64, 64, [](Vec2 uv) { return uv.x < 0.5f && uv.y < 0.5f ? kRed : kBlue; });
  Put({0, 1, 0}, Sheet(kWhite), unlit);
  Draw();
  EXPECT_THAT(At({-0.5f, 1, 0.5f}), Looks(kRed));
  // Half a texture further, x = -0.5 goes from u = 0.25 to 0.75, which is blue, and x = 0.5 from
  // 0.75 to 1.25, which wraps to 0.25 and is red.
  unlit->offset.x = 0.5f;
  Draw();
  EXPECT_THAT(At({-0.5f, 1, 0.5f}), Looks(kBlue));
  EXPECT_THAT(At({0.5f, 1, 0.5f}), Looks(kRed));
}

TEST_F(DrawingALawn, ACameraOnTopKeepsThePictureBelowAndEachGetsItsOverlay) {
  // Lies under the lawn, so it shows only if the second camera ignores the depth left by the
  // first.
  Put({0, -5, 0}, Sheet(kBlue), unlit).Owner().SetLayer(1);
  Camera& top = camera.Owner().AddChild("top").Add<Camera>();
  top.order = 1;
  top.drawsOnTop = true;
  top.layerMask = 1u << 1;
  std::vector<const Camera*> overlaid;
  renderer.overlay = [&](const Camera& drawn, Renderer::Over over) {
    if (over == Renderer::Over::World) overlaid.push_back(&drawn);
    return std::vector<Rect>{};
  };
  Draw();
  EXPECT_THAT(At({0, 0, 0}), Looks(kBlue));
  EXPECT_THAT(At({5, 0, 0}), Looks(kGrass));
  EXPECT_THAT(overlaid, testing::ElementsAre(&camera, &top));
}

TEST_F(DrawingALawn, TheDriversCopyOfAMeshDiesWithIt) {
  Model& model = Put({0, 1, 0}, nullptr, unlit);
  for (const Color color : {kRed, kBlue, kRed, kBlue}) {
    // Frees the old mesh first, so the next may get the same address. A copy looked up by address
    // alone would then show the old colour.
    model.mesh = nullptr;
    model.mesh = Sheet(color);
    Draw();
    EXPECT_THAT(At({0, 1, 0}), Looks(color));
  }
  // The lawn and the latest sheet.
  EXPECT_EQ(renderer.Stats().meshesHeld, 2);
}

TEST_F(DrawingALawn, ADimSunDarkensTheWorldAndALampLightsWhatIsNear) {
  root.Find("sun")->Get<Light>().intensity = 0.2f;
  for (const float z : {-8.f, 8.f}) Put({0, 0.1f, z}, Sheet(kGrass));
  root.AddChild("lamp", {0, 2, 8}).Add<Light>(Light::Kind::Lamp);
  Draw();
  EXPECT_LT(At({0, 0, -8}).g, 0.85f * kGrass.g);
  EXPECT_GT(At({0, 0, 8}).g, kGrass.g);
}

/// A renderer of its own draws everything afresh, for a picture to hold the kept one against.
class KeepingALawn : public DrawingALawn {
 protected:
  /// Pixels that differ by more than a shade in some channel.
  int StrayPixels() {
    // The new renderer draws over the same picture, so the kept one is read first. Afterwards the
    // context holds the new one, so tests look at pixels before they call this.
    const std::vector<std::uint8_t> kept = context.ReadPixels();
    Renderer afresh;
    afresh.Draw(context.Width(), context.Height());
    const std::vector<std::uint8_t> fresh = context.ReadPixels();
    int stray = 0;
    for (std::size_t i = 0; i < kept.size(); i += 4) {
      bool differs = false;
      for (std::size_t c = i; c < i + 3; ++c) differs |= std::abs(int{kept[c]} - int{fresh[c]}) > kShade;
      stray += differs ? 1 : 0;
    }
    return stray;
  }

  static constexpr int kShade = 12;
  /// Where a moving thing meets the edge of a kept one, a few pixels lose their smoothing.
  static constexpr int kFewPixels = 60;
};

TEST_F(KeepingALawn, WhatStandsStillIsDrawnOnceAndWhatMovesKeepsItsShadow) {
  // The still ones span the path, which leaves the shadow map where it is.
  Model& still = Put({-8, 4, -12}, ball);
  Put({6, 4, 12}, ball);
  Model& rolling = Put({0, 4, -10}, ball);
  for (int frame = 0; frame < 8; ++frame) {
    // Runs from z = -10 to 4 in steps of 2. The shadow ends at (4, 0, 4) and has passed (4, 0, 0)
    // on the way, where it must not stay.
    rolling.Owner().SetPosition({0, 4, -10 + 2.f * frame});
    Draw();
  }
  EXPECT_EQ(renderer.Stats().triangles, ball->TriangleCount()) << "only the rolling ball is drawn";
  EXPECT_TRUE(IsShaded({4, 0, 4}));
  EXPECT_FALSE(IsShaded({4, 0, 0}));
  EXPECT_TRUE(IsShaded({-4, 0, -12}));
  EXPECT_LT(StrayPixels(), kFewPixels);

  still.visible = false;
  Draw();
  EXPECT_FALSE(IsShaded({-4, 0, -12}));
  EXPECT_THAT(At({-8, 0, -12}), Looks(kGrass));
  EXPECT_LT(StrayPixels(), kFewPixels);
}

TEST_F(KeepingALawn, AKeptThingThatChangesLeavesThePictureInTheNextFrame) {
  Model& grown = Put({0, 4, 0}, std::make_shared<Mesh>(*ball));
  Put({6, 4, 12}, ball);
  Draw(8);
  EXPECT_EQ(renderer.Stats().triangles, 0);
  grown.mesh->Append(*ball, Compose({0, 0, -3}));
  // By the second frame the lawn is kept again and the changed model is drawn live, alone.
  Draw(2);
  EXPECT_EQ(renderer.Stats().triangles, grown.mesh->TriangleCount());
  EXPECT_LT(StrayPixels(), kFewPixels);
}

TEST_F(KeepingALawn, WhereAKeptThingWentCameOrMovedOnlyThatPartIsDrawnAgain) {
  // Holds the shadow map where it is; the sheets cast no shadow.
  Put({6, 4, 12}, ball);
  Put({-10, 1, -10}, Sheet(kBlue), unlit);
  Model& going = Put({8, 1, 2}, Sheet(kRed), unlit);
  Draw(8);
  const int lawn = 2;

  going.visible = false;
  Draw();
  EXPECT_EQ(renderer.Stats().triangles, lawn) << "only the lawn lies where the sheet was";
  EXPECT_THAT(At({8, 1, 2}), Looks(kGrass));
  EXPECT_LT(StrayPixels(), kFewPixels);
  // Something that passes over the place has it put back from the kept picture.
  Model& passing = Put({8, 1, 2}, Sheet(kBlue), unlit);
  Draw();
  passing.Owner().SetPosition({8, 1, -6});
  Draw();
  EXPECT_THAT(At({8, 1, 2}), Looks(kGrass));
  passing.visible = false;

  Model& coming = Put({-8, 1, 6}, Sheet(kRed), unlit);
  // A thing has to stand still for some frames first. The third puts the sheet and the lawn around
  // it into the kept picture, and from the fourth on nothing is drawn.
  Draw(3);
  EXPECT_EQ(renderer.Stats().triangles, lawn + coming.mesh->TriangleCount()) << "the sheet is kept";
  Draw();
  EXPECT_EQ(renderer.Stats().triangles, 0);
  EXPECT_THAT(At({-8, 1, 6}), Looks(kRed));
  EXPECT_LT(StrayPixels(), kFewPixels);

  coming.Owner().SetPosition({-4, 1, 6});
  Draw();
  EXPECT_EQ(renderer.Stats().triangles, lawn + coming.mesh->TriangleCount())
      << "the lawn, and the sheet live";
  EXPECT_THAT(At({-8, 1, 6}), Looks(kGrass));
  EXPECT_LT(StrayPixels(), kFewPixels);
}

TEST_F(KeepingALawn, WhereAKeptShadowWentOnlyThatPartIsDrawnAgain) {
  // The balls towards the corners hold the shadow map where it is.
  Put({-8, 4, -12}, ball);
  Put({6, 4, 12}, ball);
  Model& going = Put({0, 4, 0}, ball);
  Draw(8);
  EXPECT_TRUE(IsShaded({4, 0, 0}));

  // The ball covers the middle and its shadow (4, 0, 0), so both places have to be put back.
  going.visible = false;
  Draw();
  EXPECT_EQ(renderer.Stats().triangles, 2) << "only the lawn under the ball and its shadow";
  EXPECT_EQ(renderer.Stats().shadowTriangles, 0) << "the shadows of the other balls are kept";
  EXPECT_FALSE(IsShaded({4, 0, 0}));
  EXPECT_LT(StrayPixels(), kFewPixels);
}

TEST_F(KeepingALawn, WhatMovesWithoutAShadowLeavesNoTrail) {
  Put({6, 4, 12}, ball);
  Model& sliding = Put({-10, 1, 0}, Sheet(kBlue), unlit);
  for (int frame = 0; frame < 10; ++frame) {
    // Steps as wide as the sheet, so any place not put back would stay blue.
    sliding.Owner().SetPosition({-10 + 2.f * frame, 1, 0});
    Draw();
  }
  EXPECT_LT(StrayPixels(), kFewPixels);
}

TEST_F(KeepingALawn, WhatTheOverlayDrewIsGoneOnceItDrawsNoMore) {
  Put({6, 4, 12}, ball);
  Painter painter;
  painter.window = {Vec2(-1), Vec2(1)};
  painter.pixelsPerUnit = static_cast<float>(context.Width()) / 2;
  for (const Renderer::Over labelledOver : {Renderer::Over::World, Renderer::Over::Picture}) {
    bool labelled = true;
    // Called for both kinds of Over in a frame. It flushes and hands back its reach even in frames
    // without the label.
    renderer.overlay = [&](const Camera&, Renderer::Over over) {
      if (labelled && over == labelledOver)
        painter.DrawRounded({.rect = {Vec2(-0.3f), Vec2(0.3f)}, .top = kRed});
      painter.Flush();
      return painter.TakeReach();
    };
    Draw(12);
    EXPECT_THAT(context.Pixel(context.Width() / 2, context.Height() / 2), Looks(kRed));
    labelled = false;
    Draw();
    EXPECT_LT(StrayPixels(), kFewPixels);
  }
}

TEST_F(KeepingALawn, WhatChangesInTheViewOrItsLightIsDrawnAgain) {
  const MaterialPtr paint = MakeMaterial();
  Put({-6, 4, 6}, ball, paint);
  Put({6, 1, -6}, Sheet(kBlue), unlit);
  Draw(4);
  // The changes add up, so each comparison also holds the ones before it.
  const std::vector<std::function<void()>> changes{
      [&] { paint->tint = kBlue; },
      [&] {
        root.Find("sun")->SetLocalAngles({60, 120, 0});
      },
      [&] {
        camera.Owner().SetPosition({3, 26, 2});
      },
      [&] { camera.sky = Sky::Plain(kRed); },
  };
  for (const auto& change : changes) {
    change();
    Draw(4);
    EXPECT_LT(StrayPixels(), kFewPixels);
  }
}

TEST_F(Drawing, ARimIsARingAroundItsCornersWithItsInsideLeftAlone) {
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // A plane of pixels, with its origin in the middle of the picture.
  Painter painter;
  // Turns pixels into clip space: 270 to the right of the middle becomes 2 / 540 * 270 = 1.
  painter.toClip = glm::scale(Mat4(1), Vec3(2.f / Vec2(context.Width(), context.Height()), 1));
  painter.window = {Vec2(-1000), Vec2(1000)};
  painter.DrawRounded({.rect = {Vec2(-80), Vec2(80)}, .radius = 30, .top = kRed, .rim = 12});
  painter.Flush();
  const auto at = [&](Vec2 plane) {
    // Floor rather than a cast, which would round negative values towards the middle. Picture rows
    // count downwards, hence the flipped y and the 1.
    const glm::ivec2 pixel(glm::floor(plane));
    return context.Pixel(pixel.x + context.Width() / 2, context.Height() / 2 - pixel.y - 1);
  };
  // The corner's circle has its centre at (-50, -50) and a radius of 30; the rim is its outer 12.
  const Vec2 corner(-50), diagonal = glm::normalize(Vec2(-1));
  // With 12 off 30 the rim runs from 18 to 30, so these three lie on it and 15 falls inside.
  for (const float reach : {20.f, 24.f, 28.f}) EXPECT_THAT(at(corner + diagonal * reach), Looks(kRed));
  EXPECT_THAT(at(corner + diagonal * 15.f), Looks(kBlue));
  EXPECT_THAT(at({-74, 0}), Looks(kRed));
  EXPECT_THAT(at({-65, 0}), Looks(kBlue));
  EXPECT_THAT(at({0, 0}), Looks(kBlue));
}

TEST_F(Drawing, AKeptPictureOfShapesLooksAsIfAllWereDrawnEachFrame) {
  // One lives through all frames and reuses its picture, the other draws everything each time.
  Painter kept, direct;
  for (Painter* painter : {&kept, &direct}) {
    painter->toClip = glm::scale(Mat4(1), Vec3(2.f / Vec2(context.Width(), context.Height()), 1));
    painter->window = {Vec2(-1000), Vec2(1000)};
  }
  struct Frame {
    Vec2 blueAt;
    bool redOnTop = false;
    bool withRed = true;
    char32_t letter = 'A';
  };
  const auto paint = [](Painter& painter, const Frame& frame) {
    const auto red = [&] {
      if (frame.withRed) painter.DrawRounded({.rect = {Vec2(-120), Vec2(20)}, .radius = 20, .top = kRed});
    };
    if (!frame.redOnTop) red();
    painter.DrawRounded({.rect = {frame.blueAt - 60.f, frame.blueAt + 60.f},
                         .radius = 30,
                         .top = kBlue.WithAlpha(0.6f),
                         .softness = 8});
    if (frame.redOnTop) red();
    painter.DrawLetter(frame.letter, Weight::Bold, {100, 200}, 90, kWhite, 4);
  };
  const auto background = [] {
    glClearColor(0.2f, 0.8f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  // The frames step through no change, a move, a swapped order, a removal and another letter.
  for (const Frame& frame : {Frame{{0, 0}}, Frame{{0, 0}}, Frame{{40, -30}}, Frame{{40, -30}, true},
                             Frame{{40, -30}, true, false}, Frame{{40, -30}, true, false, 'B'}}) {
    // The kept picture is laid over the background, so it has to carry translucent and soft parts
    // that blend as if drawn there.
    background();
    kept.BeginKept(context.Width(), context.Height());
    paint(kept, frame);
    kept.EndKept();
    kept.LayKept();
    const std::vector<std::uint8_t> fromKept = context.ReadPixels();
    background();
    paint(direct, frame);
    direct.Flush();
    const std::vector<std::uint8_t> drawn = context.ReadPixels();
    int differing = 0;
    // Counts bytes and allows 2 steps for rounding, as laying the picture blends once more.
    for (std::size_t i = 0; i < drawn.size(); ++i)
      differing += std::abs(int{drawn[i]} - int{fromKept[i]}) > 2;
    EXPECT_EQ(differing, 0) << "with blue at " << frame.blueAt.x << ", " << frame.blueAt.y;
  }
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

/// With PELVARO_SHOTS set to a folder, it leaves its pictures there to be looked at.
TEST_F(Drawing, FiveLevelsDownTheSampleWorldHasTheFullLook) {
  const auto shoot = [this](const std::string& name) {
    Draw();
    if (const char* folder = std::getenv("PELVARO_SHOTS")) context.SavePng(folder + ("/" + name + ".png"));
    return context.ReadPixels();
  };
  Build([](Object& root) { BuildSampleWorld(root); });
  Wait(2);
  const auto highest = shoot("world");
  for (int i = 0; i < 5; ++i) Quality::Current().Lower();
  // No time passes between the shots, so particles stand still and the pictures can match byte for
  // byte.
  EXPECT_TRUE(shoot("world") == highest);
  Quality::Current().SetLevel(0);
  EXPECT_FALSE(shoot("world-lowest") == highest);

  Quality::Current().SetLevel(Quality::kFullLook);
  // Low and nearly level, so that sky and horizon come into the picture.
  Camera::Main()->Owner().SetPosition({-12, 5, -9}).SetAngles({8, 55, 0});
  Camera::Main()->fieldOfView = 60;
  Camera::Main()->shadowDistance = 60;
  shoot("world-level");
  EXPECT_LT(context.Pixel(10, 0).r, context.Pixel(10, 200).r) << "the sky pales towards the horizon";
}

}  // namespace
