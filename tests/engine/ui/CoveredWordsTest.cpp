#include <functional>

#include "engine/scene/Screen.h"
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

TEST_F(CoveredWords, AreListedOnlyWhereNothingOpaqueInFrontHidesThemAndEnoughShowsToRead) {
  const Rect words = Words();
  ASSERT_FALSE(words.IsEmpty());
  ASSERT_TRUE(Listed());
  const Vec2 size = words.Size();
  // "Hidden?" has seven letters.
  const float letter = size.x / 7;
  const Rect all{words.min - 10.0f, words.max + 10.0f};
  const Rect leftHalf{all.min, {words.Centre().x, all.max.y}};
  const Rect rightHalf{{words.Centre().x, all.min.y}, all.max};
  // What is left of the word, on the canvas, when a plate covers all of it but that much of its right end
  // or of its top.
  const auto right = [&](float width) { return Rect{{words.max.x - width, words.min.y}, words.max}; };
  const auto top = [&](float height) { return Rect{{words.min.x, words.max.y - height}, words.max}; };
  const auto allBut = [&](const Rect& left) {
    return left.min.x > words.min.x ? Rect{all.min, {left.min.x, all.max.y}}
                                    : Rect{all.min, {all.max.x, left.min.y}};
  };
  struct Case {
    const char* story;
    std::function<void()> cover;
    // What is listed, on the canvas; none when it is not listed.
    std::optional<Rect> shows;
  };
  const Case cases[] = {
      {"an opaque plate", [&] { Over(all, {kInk}); }, std::nullopt},
      {"a dimmer", [&] { Over(all, {kInk.WithAlpha(0.66f)}); }, words},
      {"an opaque plate in a half-faded box", [&] { Over(all, {kInk}).Frame().opacity = 0.5f; }, words},
      {"a glow", [&] { Over(all, {.color = kInk, .softness = 20}); }, words},
      {"a plate on the left half", [&] { Over(leftHalf, {kInk}); }, right(size.x / 2)},
      {"two plates that together hide it",
       [&] {
         Over(leftHalf, {kInk});
         Over(rightHalf, {kInk});
       },
       std::nullopt},
      {"a pill whose rounded ends leave the word's ends showing",
       [&] {
         Over(Rect::Around(words.Centre(), size * Vec2{1, 6}), {kInk, kRound});
       },
       words},
      {"a plate that leaves a sliver narrower than a letter",
       [&] { Over(allBut(right(letter * 0.6f)), {kInk}); }, std::nullopt},
      {"a plate that leaves two letters", [&] { Over(allBut(right(letter * 2)), {kInk}); },
       right(letter * 2)},
      {"a plate that leaves the top third", [&] { Over(allBut(top(size.y / 3)), {kInk}); }, std::nullopt},
      {"a plate that leaves the top four fifths", [&] { Over(allBut(top(size.y * 0.8f)), {kInk}); },
       top(size.y * 0.8f)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.story);
    test.cover();
    Frames();
    const auto listed = Listed();
    ASSERT_EQ(listed.has_value(), test.shows.has_value());
    if (listed) {
      const Rect expected = back.ToScreen(*test.shows);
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

TEST_F(CoveredWords, AreListedAtTheEdgeOfTheScreenOnlyWhereEnoughShowsToRead) {
  Object& word = *back.Owner().Find("word");
  const Rect words = Words();
  const float letter = words.Size().x / 7;
  const float edge = back.FromScreen(Vec2{Screen::Current().size.x, 0}).x;
  for (const auto& [story, left, isListed] :
       {std::tuple{"a sliver", letter * 0.6f, false}, std::tuple{"two letters", letter * 2, true}}) {
    SCOPED_TRACE(story);
    word.SetLocalPosition({edge - left - words.min.x, 0, 0});
    Frames();
    EXPECT_EQ(Listed().has_value(), isListed);
  }
}

}  // namespace
