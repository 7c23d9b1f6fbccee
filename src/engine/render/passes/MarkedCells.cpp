/*
 * Tracks which square cells of a picture are marked, and turns them into pixel rectangles or
 * triangles for drawing. Shapes come in as clip rectangles or as boxes that are projected first,
 * and are widened to whole cells, so that marking errs towards too much. `Triangles` builds on
 * `Rectangles`, which merges neighbouring cells.
 */
#include "engine/render/passes/MarkedCells.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// How far beyond its exact outline a shape may touch pixels: the rounding of its edges and its samples.
constexpr float kEdgePixels = 2;
// At or below this w a corner counts as behind the eye: dividing by it would mirror the point or
// throw it far away.
constexpr float kNearestW = 1e-3f;

}  // namespace

// The division rounds up so that a partial cell covers the remainder: 100 pixels in cells of 32
// give (100 + 31) / 32 = 4 cells.
MarkedCells::MarkedCells(int width, int height, int cellPixels)
    : _width(width),
      _height(height),
      _cellPixels(cellPixels),
      _cells((glm::ivec2(width, height) + cellPixels - 1) / cellPixels),
      _marked(static_cast<std::size_t>(_cells.x * _cells.y)) {}

void MarkedCells::MarkAll() { _marked.assign(_marked.size(), true); }

void MarkedCells::Mark(const Rect& clip) {
  if (clip.IsEmpty()) return;
  const Vec2 size(_width, _height);
  const Vec2 low = (clip.min * 0.5f + 0.5f) * size - kEdgePixels;
  const Vec2 high = (clip.max * 0.5f + 0.5f) * size + kEdgePixels;
  const float cell = static_cast<float>(_cellPixels);
  // Far outside the picture a float may not fit an int.
  const auto toCell = [&](Vec2 pixels) { return glm::clamp(pixels / cell, Vec2(0), Vec2(_cells)); };
  // With a width of 128 and cells of 32, a clip x from -0.5 to 0 is pixels 32 to 64, grown to 30
  // to 66, which marks columns 0, 1 and 2.
  const glm::ivec2 from(glm::floor(toCell(low)));
  const glm::ivec2 to(glm::ceil(toCell(high)));
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) At(x, y) = true;
  }
}

std::optional<Rect> ClipRectOf(const Bounds& box, const Mat4& toClip) {
  // Starts inside out, so that the first corner sets both ends.
  Rect clip{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of the number choose max or min for x, y and z; corner 5 is max x, min y,
    // max z.
    const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    const Vec4 at = toClip * Vec4(point, 1);
    if (at.w <= kNearestW) return std::nullopt;
    const Vec2 projected = Vec2(at) / at.w;
    clip = {glm::min(clip.min, projected), glm::max(clip.max, projected)};
  }
  return clip;
}

PixelRect PixelsOf(const Rect& clip, glm::ivec2 size, float grow) {
  // Far outside the picture a float may not fit an int.
  const Vec2 pixels(size);
  const Vec2 from = glm::clamp((clip.min * 0.5f + 0.5f) * pixels - grow, Vec2(0), pixels);
  const Vec2 to = glm::clamp((clip.max * 0.5f + 0.5f) * pixels + grow, Vec2(0), pixels);
  return {glm::ivec2(glm::floor(from)), glm::ivec2(glm::ceil(to))};
}

void MarkedCells::Mark(const Bounds& box, const Mat4& toClip) {
  if (box.IsEmpty()) return;
  const std::optional<Rect> clip = ClipRectOf(box, toClip);
  clip ? Mark(*clip) : MarkAll();
}

MarkedCells& MarkedCells::operator|=(const MarkedCells& other) {
  // Cells of another grid can't be matched up, so everything is marked rather than too little.
  if (other._marked.size() != _marked.size()) {
    MarkAll();
    return *this;
  }
  for (std::size_t i = 0; i < _marked.size(); ++i) {
    if (other._marked[i]) _marked[i] = true;
  }
  return *this;
}

MarkedCells& MarkedCells::operator-=(const MarkedCells& other) {
  // For the same reason nothing is unmarked here.
  if (other._marked.size() != _marked.size()) return *this;
  for (std::size_t i = 0; i < _marked.size(); ++i) {
    if (other._marked[i]) _marked[i] = false;
  }
  return *this;
}

bool MarkedCells::Any() const { return std::ranges::find(_marked, true) != _marked.end(); }

std::vector<PixelRect> MarkedCells::Rectangles() const {
  // Runs of marked cells in a row, each grown downwards while the next row has the same run.
  std::vector<PixelRect> cells;
  // Indices into `cells` of the rectangles that reach the row above. Pointers would dangle when
  // `cells` grows.
  std::vector<std::size_t> open;
  for (int y = 0; y < _cells.y; ++y) {
    std::vector<std::size_t> stillOpen;
    for (int x = 0; x < _cells.x;) {
      if (!At(x, y)) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < _cells.x && At(x, y)) ++x;
      // Only a run with the same two ends extends a rectangle. If rows 0 and 1 mark columns 1 and
      // 2, and row 2 marks column 1 alone, the results in cells are (1, 0) to (3, 2) and (1, 2) to
      // (2, 3).
      const auto same = std::ranges::find_if(
          open, [&](std::size_t index) { return cells[index].min.x == first && cells[index].max.x == x; });
      if (same != open.end()) {
        ++cells[*same].max.y;
        stillOpen.push_back(*same);
      } else {
        stillOpen.push_back(cells.size());
        cells.push_back({{first, y}, {x, y + 1}});
      }
    }
    // A rectangle that found no equal run in this row is closed for good.
    open = std::move(stillOpen);
  }
  for (PixelRect& rect : cells) {
    rect.min *= _cellPixels;
    // The last column and row of cells may stick out of the picture.
    rect.max = glm::min(rect.max * _cellPixels, glm::ivec2(_width, _height));
  }
  return cells;
}

std::vector<Vec2> MarkedCells::Triangles() const {
  std::vector<Vec2> corners;
  const Vec2 toClip = 2.f / Vec2(_width, _height);
  for (const PixelRect& rect : Rectangles()) {
    const Vec2 low = Vec2(rect.min) * toClip - 1.f, high = Vec2(rect.max) * toClip - 1.f;
    for (const Vec2& corner : {low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y)})
      corners.push_back(corner);
  }
  return corners;
}

}  // namespace engine
