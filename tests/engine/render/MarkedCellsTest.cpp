#include "engine/render/passes/MarkedCells.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

/// How many rectangles cover each pixel.
std::vector<int> Coverage(const MarkedCells& cells, int width, int height) {
  std::vector<int> covered(static_cast<std::size_t>(width * height));
  for (const PixelRect& rect : cells.Rectangles()) {
    for (int y = rect.min.y; y < rect.max.y; ++y) {
      for (int x = rect.min.x; x < rect.max.x; ++x) ++covered[static_cast<std::size_t>(y * width + x)];
    }
  }
  return covered;
}

TEST(MarkedCells, RectanglesCoverTheMarkedCellsOnceAndNothingElse) {
  // 100 x 70 pixels in squares of 16: the last column and row are cut short.
  MarkedCells cells(100, 70, 16);
  cells.Mark(Rect{{-1, -1}, {-0.9f, -0.9f}});  // the corner square, grown by the edge into no other
  cells.Mark(Rect{{-0.3f, -0.3f}, {0.3f, 0.3f}});
  cells.Mark(Rect{{0.5f, 0.8f}, {3, 3}});        // runs off the picture
  cells.Mark(Rect{{0.2f, 0.2f}, {0.1f, 0.1f}});  // empty
  const std::vector<int> covered = Coverage(cells, 100, 70);
  EXPECT_LE(cells.Rectangles().size(), 4u);
  const auto at = [&](int x, int y) { return covered[static_cast<std::size_t>(y * 100 + x)]; };
  EXPECT_EQ(at(0, 0), 1);
  EXPECT_EQ(at(20, 0), 0);
  EXPECT_EQ(at(50, 35), 1);
  EXPECT_EQ(at(32, 20), 1);  // the pixel at -0.3 lies in the square from 32 to 48
  EXPECT_EQ(at(31, 35), 0);
  EXPECT_EQ(at(99, 69), 1);
  EXPECT_EQ(at(70, 69), 1);
  EXPECT_EQ(at(60, 50), 0);
  for (const int count : covered) EXPECT_LE(count, 1);
}

TEST(MarkedCells, ABoxPartlyBehindTheEyeMarksAll) {
  MarkedCells cells(64, 64, 16);
  const Mat4 toClip = glm::perspective(1.f, 1.f, 0.1f, 100.f);
  cells.Mark(Bounds{{-1, -1, 5}, {1, 1, 6}}, toClip);
  EXPECT_LT(cells.Rectangles().size(), 2u);
  cells.Mark(Bounds{{-1, -1, -1}, {1, 1, 6}}, toClip);
  const std::vector<int> covered = Coverage(cells, 64, 64);
  EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), 64 * 64);
}

}  // namespace
}  // namespace engine
