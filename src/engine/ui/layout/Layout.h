#pragma once

#include <vector>

#include "engine/ui/layout/Box.h"

namespace engine {

/// Where a box lies in its parent, from the parent's centre.
struct Placement {
  Box* box = nullptr;
  Vec2 centre{0};
  Vec2 size{0};
};

/// Lines up the active children of its box, each at its own size, and closes the gap when one is hidden.
/// A child's local position shifts it from its place.
class Layout : public Component, public Placeable<Layout> {
 public:
  /// So many children to a line: 1 makes a column.
  static constexpr int kOneRow = 1 << 20;

  Layout(int perLine, Vec2 gap) : perLine(perLine), gap(gap) {}

  /// Gathers the children at that side or corner of the box; in its middle unless set.
  Layout& Aligned(Anchor anchor);
  Layout& Padded(float sides, float topAndBottom);
  /// Makes the box as tall as its children need, however many of them show.
  Layout& Hugging();

  /// The room that the children need, with the padding, in a box of that size.
  Vec2 ContentSize(Vec2 size) const;
  void Arrange(std::vector<Placement>& children, Vec2 size) const;

  int perLine;
  Vec2 gap;
  Vec2 padding{0};

 private:
  std::vector<Vec2> LineSizes(const std::vector<Placement>& children) const;
  Vec2 Extent(const std::vector<Vec2>& lines) const;

  Anchor _alignment;
};

Layout& AddRow(Parent parent, std::string name, float gap);
Layout& AddColumn(Parent parent, std::string name, float gap);
Layout& AddGrid(Parent parent, std::string name, int columns, Vec2 gap);

/// The active children of a box of that size in the order of drawing, placed by its layout or by their
/// anchors.
std::vector<Placement> PlaceChildren(const Box& parent, Vec2 size);

/// The upright rectangle around a box of that size after `transform`.
Rect BoundsOf(const Mat4& transform, Vec2 size);

}  // namespace engine
