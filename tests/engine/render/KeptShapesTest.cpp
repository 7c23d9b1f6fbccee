#include "engine/render/flat/KeptShapes.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A picture of 64 by 64 pixels in squares of 16: the four quarters of clip space are four squares each.
constexpr Rect kLowerLeft{{-1, -1}, {-0.1f, -0.1f}};
constexpr Rect kUpperRight{{0.1f, 0.1f}, {1, 1}};
constexpr Rect kMiddle{{-0.3f, -0.3f}, {0.3f, 0.3f}};

std::vector<bool> Marked(const std::vector<KeptShape>& before, const std::vector<KeptShape>& now) {
  MarkedCells cells(64, 64, 16);
  MarkChanges(before, now, cells);
  // Whether a pixel deep inside each region was marked.
  std::vector<bool> quarters;
  // The middle one at a pixel that neither of the others marks.
  for (const Vec2& pixel : {Vec2{4, 4}, Vec2{60, 60}, Vec2{20, 40}}) {
    bool marked = false;
    for (const PixelRect& rect : cells.Rectangles()) {
      marked |= pixel.x >= static_cast<float>(rect.min.x) && pixel.x < static_cast<float>(rect.max.x) &&
                pixel.y >= static_cast<float>(rect.min.y) && pixel.y < static_cast<float>(rect.max.y);
    }
    quarters.push_back(marked);
  }
  return quarters;
}

TEST(KeptShapes, OnlyWhereAShapeCameWentOrRoseOverAnotherIsDrawnAgain) {
  const KeptShape a{1, kLowerLeft}, b{2, kUpperRight}, c{3, kMiddle};
  const KeptShape movedB{4, kMiddle};
  struct Case {
    const char* what;
    std::vector<KeptShape> before;
    std::vector<KeptShape> now;
    std::vector<bool> marked;  // lower left, upper right, middle
  };
  const std::vector<Case> cases{
      {"nothing changed", {a, b, c}, {a, b, c}, {false, false, false}},
      {"a shape moved", {a, b}, {a, movedB}, {false, true, true}},
      {"a shape came", {a}, {a, c}, {false, false, true}},
      {"a shape went", {a, b}, {b}, {true, false, false}},
      {"one of two copies went", {a, a, b}, {a, b}, {true, false, false}},
      {"a shape rose over one it was under", {a, c, b}, {a, b, c}, {false, false, true}},
      {"from nothing", {}, {a, b}, {true, true, false}},
  };
  for (const Case& test : cases) EXPECT_EQ(Marked(test.before, test.now), test.marked) << test.what;
}

}  // namespace
}  // namespace engine
