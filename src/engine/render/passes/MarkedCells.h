#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

/// A part of a picture, in whole pixels from its lower left corner.
struct PixelRect {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  bool Overlaps(const PixelRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

/// Where in clip space `toClip` shows the box, or nothing when part of it lies behind the eye.
std::optional<Rect> ClipRectOf(const Bounds& box, const Mat4& toClip);
/// The pixels of a picture of `size` that a rectangle of clip space touches, grown by `grow` pixels on every
/// side and cut to the picture.
PixelRect PixelsOf(const Rect& clip, glm::ivec2 size, float grow);

/// A picture cut into squares, some of them marked: where something was drawn, or must be drawn again.
class MarkedCells {
 public:
  MarkedCells() = default;
  MarkedCells(int width, int height, int cellPixels);

  void MarkAll();
  /// A rectangle in clip space, grown by a pixel or two for the edges that a rasterizer rounds outwards.
  void Mark(const Rect& clip);
  /// All that `toClip` shows of the box, or all cells when part of it lies behind the eye.
  void Mark(const Bounds& box, const Mat4& toClip);
  void Clear() { _marked.assign(_marked.size(), false); }
  MarkedCells& operator|=(const MarkedCells& other);
  /// Unmarks what the other marks.
  MarkedCells& operator-=(const MarkedCells& other);

  bool Matches(int width, int height) const { return width == _width && height == _height; }
  bool Any() const;
  /// The marked cells in few rectangles that never overlap, in pixels and cut to the picture.
  std::vector<PixelRect> Rectangles() const;
  /// Two triangles in clip space for each of those rectangles.
  std::vector<Vec2> Triangles() const;

 private:
  std::vector<bool>::reference At(int x, int y) {
    return _marked[static_cast<std::size_t>(y * _cells.x + x)];
  }
  bool At(int x, int y) const { return _marked[static_cast<std::size_t>(y * _cells.x + x)]; }

  int _width = 0;
  int _height = 0;
  int _cellPixels = 1;
  glm::ivec2 _cells{0};
  std::vector<bool> _marked;
};

}  // namespace engine
