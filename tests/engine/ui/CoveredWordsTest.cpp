#include <functional>

#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Plate.h"
#include "engine/ui/layout/Canvas.h"
#include "playtest/Sight.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kInk = Rgb(0x5A3A22);

/// A word on one screen, and another screen in front of it.
class CoveredWords : public EngineTest {
 protected:
  CoveredWords() {
    AddLabel(back, "word", "Hidden?", {.size = 60, .color = kInk}).Sized(400, 100);
    Frames();
  }
  /// The word's rectangle as listed, in pixels, or none.
  static std::optional<Rect> Listed() {
    for (const pelvaro::Seen& seen : pelvaro::VisibleTexts()) {
      if (seen.name == "word") return seen.rect;
    }
    return std::nullopt;
  }
  /// Where the word paints on its canvas.
  Rect Words() const {
    for (const ShownBox& shown : back.ShownBoxes()) {
      if (shown.box->Owner().Name() == "word") return shown.PaintedRect(true);
    }
    return {};
  }
  /// A plate on the front screen, over that rectangle of the canvas.
  Plate& Over(const Rect& rect, const PlateStyle& style) {
    return AddPlate(front, "plate", style)
        .At(rect.Centre().x, rect.Centre().y)
        .Sized(rect.Size().x, rect.Size().y);
  }

  Object& root = Scenes::Root();
  Canvas& back = AddCanvas(root, "back", 0);
  Canvas& front = AddCanvas(root, "front", 1);
};

TEST_F(CoveredWords, AreListedOnlyWhereNothingOpaqueInFrontHidesThem) {
  const Rect words = Words();
  ASSERT_FALSE(words.IsEmpty());
  ASSERT_TRUE(Listed());
  const Vec2 size = words.Size();
  const float middle = words.Centre().x;
  const Rect all{words.min - 10.0f, words.max + 10.0f};
  const Rect leftHalf{all.min, {middle, all.max.y}};
  const Rect rightHalf{{middle, all.min.y}, all.max};
  struct Case {
    const char* story;
    std::function<void()> cover;
    // The share of the word's width that is listed, from the right; none when it is not listed.
    std::optional<float> shows;
  };
  const Case cases[] = {
      {"an opaque plate", [&] { Over(all, {kInk}); }, std::nullopt},
      {"a dimmer", [&] { Over(all, {kInk.WithAlpha(0.66f)}); }, 1},
      {"an opaque plate in a half-faded box", [&] { Over(all, {kInk}).Frame().opacity = 0.5f; }, 1},
      {"a glow", [&] { Over(all, {.color = kInk, .softness = 20}); }, 1},
      {"a plate on the left half", [&] { Over(leftHalf, {kInk}); }, 0.5f},
      {"two plates that together hide it",
       [&] {
         Over(leftHalf, {kInk});
         Over(rightHalf, {kInk});
       },
       std::nullopt},
      {"a pill whose rounded ends leave the word's ends showing",
       [&] {
         Over(words, {kInk, kRound});
       },
       1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.story);
    test.cover();
    Frames();
    const auto listed = Listed();
    ASSERT_EQ(listed.has_value(), test.shows.has_value());
    if (listed) {
      const Rect expected = back.ToScreen(Rect{{words.max.x - size.x * *test.shows, words.min.y}, words.max});
      EXPECT_NEAR(listed->min.x, expected.min.x, 1);
      EXPECT_NEAR(listed->max.x, expected.max.x, 1);
      EXPECT_NEAR(listed->min.y, expected.min.y, 1);
      EXPECT_NEAR(listed->max.y, expected.max.y, 1);
    }
    for (const auto& child : front.Owner().Children()) child->Destroy();
    Frames();
  }
  // Drawn before the word, the plate hides nothing.
  front.order = -1;
  Over(all, {kInk});
  Frames();
  EXPECT_TRUE(Listed());
}

}  // namespace
