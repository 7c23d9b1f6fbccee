#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/PointerRouter.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Plate.h"
#include "engine/ui/layout/Canvas.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

constexpr Color kInk = Rgb(0x5A3A22);

/// A camera high over the ground, looking straight down, and a screen over it.
class CanvasesInTheWorld : public EngineTest {
 protected:
  /// A plate of 200 by 100 units, a metre above the ground at `where`, `height` metres nearer the camera.
  Canvas& Put(const std::string& name, Vec2 where, float height = 0) {
    Canvas& canvas = AddWorldCanvas(root, name, {where.x, 1 + height, where.y}, {200, 100});
    AddPlate(canvas, "plate", {kInk, 20});
    return canvas;
  }
  /// A plate on the screen, as large as the one in the world, over where it stands.
  Plate& Cover(Vec2 where, Color color = kInk) {
    const Vec3 onScreen = camera.WorldToScreen({where.x, 1, where.y});
    const Vec2 centre = screen.FromScreen(Vec2{onScreen});
    return AddPlate(screen, "cover", {color, 20}).At(centre.x, centre.y).Sized(200, 100);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const Canvas* canvas : Canvas::InWorld(camera)) names.push_back(canvas->Owner().Name());
    return names;
  }

  Object& root = Scenes::Root();
  Camera& camera = root.AddChild("camera", {0, 30, 0}).SetLocalAngles({90, 0, 0}).Add<Camera>();
  Canvas& screen = AddCanvas(root, "screen");
};

TEST_F(CanvasesInTheWorld, WhatTheScreensPaintOverHidesThemAndCannotBePressedThere) {
  Put("alone", {-6, 0});
  Canvas& under = Put("under", {6, 0});
  Button& button = AddButton(under, "button");
  Plate& cover = Cover({6, 0});
  Frames();
  EXPECT_THAT(Shown(), ElementsAreArray({"alone"}));

  // The plate takes no presses: with it, nothing can be pressed there.
  const Vec2 onButton{camera.WorldToScreen({6, 1, 0})};
  EXPECT_EQ(PointerRouter::BoxAt(onButton), nullptr);
  cover.Owner().SetActive(false);
  EXPECT_EQ(PointerRouter::BoxAt(onButton), &button.Owner().Get<Box>());
  EXPECT_THAT(Shown(), ElementsAreArray({"alone", "under"}));

  cover.Owner().SetActive(true);
  cover.Owner().Get<Box>().opacity = 0;
  EXPECT_THAT(Shown(), ElementsAreArray({"alone", "under"})) << "what paints nothing covers nothing";
  cover.Owner().Get<Box>().opacity = 1;
  cover.color = kClear;
  EXPECT_THAT(Shown(), ElementsAreArray({"alone", "under"}));
}

TEST_F(CanvasesInTheWorld, OfTwoThatMeetTheNearerShowsUnlessTheOtherIsAPartOfTheWorldOrFleeting) {
  struct Case {
    const char* story;
    bool farIsSign;
    bool farFleets;
    bool nearFleets;
    std::vector<std::string> shown;
  };
  for (const Case& test : std::vector<Case>{
           {"the nearer wins", false, false, false, {"near"}},
           {"fleeting ones may meet", false, true, true, {"far", "near"}},
           {"a fleeting one gives way", false, false, true, {"far"}},
           {"a sign never gives way", true, false, false, {"far"}},
       }) {
    Canvas& far = Put("far", {0, 0});
    Canvas& near = Put("near", {0.5f, 0.2f}, 3);
    far.hiddenByWorld = test.farIsSign;
    far.fleeting = test.farFleets;
    near.fleeting = test.nearFleets;
    Frames();
    EXPECT_THAT(Shown(), ElementsAreArray(test.shown)) << test.story;
    near.Owner().SetLocalPosition({8, 1, 0});
    EXPECT_THAT(Shown(), ElementsAreArray({"far", "near"})) << test.story << ", once apart";
    far.Owner().Destroy();
    near.Owner().Destroy();
    Frames();
  }
}

}  // namespace
