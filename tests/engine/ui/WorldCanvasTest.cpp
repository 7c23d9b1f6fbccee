#include <functional>

#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/PointerRouter.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Plate.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/GuideSpot.h"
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
  /// Where on the screen's canvas a canvas in the world stands.
  Vec2 Over(Vec2 where) const { return screen.FromScreen(Vec2{camera.WorldToScreen({where.x, 1, where.y})}); }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const Canvas* canvas : Canvas::InWorld(camera)) names.push_back(canvas->Owner().Name());
    return names;
  }

  Object& root = Scenes::Root();
  Camera& camera = root.AddChild("camera", {0, 30, 0}).SetLocalAngles({90, 0, 0}).Add<Camera>();
  Canvas& screen = AddCanvas(root, "screen");
};

TEST_F(CanvasesInTheWorld, AWordOfTheScreensHidesThemAndTheyCannotBePressedThere) {
  Put("alone", {-6, 0});
  Canvas& under = Put("under", {6, 0});
  Button& button = AddButton(under, "button");
  const Vec2 over = Over({6, 0});
  Label& cover = AddLabel(screen, "cover", "Over", {.color = kInk}).At(over.x, over.y).Sized(200, 100);
  Frames();
  EXPECT_THAT(Shown(), ElementsAreArray({"alone"}));
  // The word takes no presses: with it, nothing can be pressed there.
  const Vec2 onButton{camera.WorldToScreen({6, 1, 0})};
  EXPECT_EQ(PointerRouter::BoxAt(onButton), nullptr);

  cover.Owner().SetActive(false);
  EXPECT_EQ(PointerRouter::BoxAt(onButton), &button.Owner().Get<Box>());
  EXPECT_THAT(Shown(), ElementsAreArray({"alone", "under"}));

  cover.Owner().SetActive(true);
  for (const auto& [story, unsay] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"a word that is not there", [&] { cover.SetText(""); }},
           {"a clear one", [&] { cover.color = kClear; }},
           {"one in a box that has faded out", [&] { cover.Owner().Get<Box>().opacity = 0; }},
       }) {
    unsay();
    EXPECT_THAT(Shown(), ElementsAreArray({"alone", "under"})) << story;
    cover.SetText("Over");
    cover.color = kInk;
    cover.Owner().Get<Box>().opacity = 1;
    EXPECT_THAT(Shown(), ElementsAreArray({"alone"}));
  }
  // A plate is drawn over it instead, unless the plate would stand over its words.
  cover.Owner().Destroy();
  AddPlate(screen, "plate", {kInk, 20}).At(over.x + 150, over.y).Sized(200, 100);
  Frames();
  EXPECT_THAT(Shown(), ElementsAreArray({"alone", "under"}));
  Label& words = AddLabel(under, "words", "Here", {.size = 30, .color = kWhite}).Aligned(Align::Left);
  EXPECT_THAT(Shown(), ElementsAreArray({"alone", "under"}));
  words.Aligned(Align::Right);
  EXPECT_THAT(Shown(), ElementsAreArray({"alone"}));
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

TEST_F(CanvasesInTheWorld, AGuideGivesWayToNothingAndIsDrawnOverTheScreensWhereTheyTakeNoPress) {
  Canvas& guide = Put("guide", {0, 0});
  Object& spot = AddBox(guide, "spot").Sized(0).Owner().Add<GuideSpot>().Owner();
  Put("sign", {0.5f, 0}).hiddenByWorld = true;
  Put("near", {0.5f, 0.2f}, 3);
  const Vec2 over = Over({0, 0});
  AddLabel(screen, "cover", "Over", {.color = kInk}).At(over.x, over.y).Sized(200, 100);
  Frames();
  // The nearer one gives way to it, the sign is a part of the world, and it is drawn last.
  EXPECT_THAT(Shown(), ElementsAreArray({"sign", "guide"}));
  EXPECT_TRUE(guide.IsOverScreens());

  // Where a screen takes the press, the guide stays under it, as what it points at cannot be pressed.
  Button& button = AddButton(screen, "button").At(over.x, over.y).Sized(40, 40);
  EXPECT_THAT(Shown(), ElementsAreArray({"sign", "guide"}));
  EXPECT_FALSE(guide.IsOverScreens());
  button.Owner().SetActive(false);

  // Once it guides no more, it is like any other.
  spot.SetActive(false);
  EXPECT_THAT(Shown(), ElementsAreArray({"sign"}));
  EXPECT_FALSE(guide.IsOverScreens());
}

}  // namespace
