/*
 * Measures and places the child boxes of a box, in coordinates with the origin at the parent's
 * centre and y up. PlaceChildren sizes each active child and places it by its anchor; if the
 * parent has a Layout, Arrange then overwrites those centres. ContentSize goes through
 * PlaceChildren too, but uses only the sizes that come back.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace engine {

Layout& AddGrid(Parent parent, std::string name, int columns, Vec2 gap) {
  return AddBox(parent, std::move(name)).Owner().Add<Layout>(columns, gap);
}

Layout& AddRow(Parent parent, std::string name, float gap) {
  return AddGrid(parent, std::move(name), Layout::kOneRow, Vec2{gap});
}

Layout& AddColumn(Parent parent, std::string name, float gap) {
  return AddGrid(parent, std::move(name), 1, Vec2{gap});
}

Layout& Layout::Aligned(Anchor anchor) {
  _alignment = anchor;
  return *this;
}

Layout& Layout::Padded(float sides, float topAndBottom) {
  padding = {sides, topAndBottom};
  return *this;
}

Layout& Layout::Hugging() {
  Frame().hugsContent = true;
  return *this;
}

std::vector<Vec2> Layout::LineSizes(const std::vector<Placement>& children) const {
  std::vector<Vec2> lines;
  int count = 0;
  for (const Placement& child : children) {
    if (child.box->ignoresLayout) continue;
    // A line starts at minus one gap, which the first child's gap cancels: widths 30 and 20 with a
    // gap of 10 give 40, then 60.
    if (count++ % perLine == 0) lines.emplace_back(-gap.x, 0);
    lines.back() = {lines.back().x + gap.x + child.size.x, std::max(lines.back().y, child.size.y)};
  }
  return lines;
}

Vec2 Layout::Extent(const std::vector<Vec2>& lines) const {
  Vec2 extent{0, lines.empty() ? 0 : -gap.y};
  for (const Vec2& line : lines) extent = {std::max(extent.x, line.x), extent.y + gap.y + line.y};
  return extent;
}

Vec2 Layout::ContentSize(Vec2 size) const {
  return Extent(LineSizes(PlaceChildren(Frame(), size))) + 2.0f * padding;
}

void Layout::Arrange(std::vector<Placement>& children, Vec2 size) const {
  const std::vector<Vec2> lines = LineSizes(children);
  const Vec2 room = size - 2.0f * padding;
  Vec2 pen{0, room.y / 2 - (room.y - Extent(lines).y) * (1 - _alignment.y)};
  int count = 0;
  for (Placement& child : children) {
    if (child.box->ignoresLayout) continue;
    // The count skips the same children as LineSizes, or this index would point at the wrong line.
    const Vec2& line = lines[count / perLine];
    if (count % perLine == 0) pen.x = -room.x / 2 + (room.x - line.x) * _alignment.x;
    // The pen is at the line's top left corner; a lower child is centred in the line's height.
    child.centre = pen + Vec2{child.size.x, -line.y} / 2.0f;
    pen.x += child.size.x + gap.x;
    if (++count % perLine == 0) pen.y -= line.y + gap.y;
  }
}

std::vector<Placement> PlaceChildren(const Box& parent, Vec2 size) {
  std::vector<Placement> children;
  for (const auto& child : parent.Owner().Children()) {
    Box* box = child->IsActiveSelf() ? child->Find<Box>() : nullptr;
    if (!box) continue;
    const Vec2 childSize = box->SizeWithin(size);
    children.push_back({box, box->AnchoredPlace(size, childSize), childSize});
  }
  if (const auto* layout = parent.Owner().Find<Layout>()) layout->Arrange(children, size);
  return children;
}

Rect BoundsOf(const Mat4& transform, Vec2 size) {
  // Absolute values keep a turned box's extents positive: 40 by 20 turned a quarter becomes 20 by
  // 40.
  return Rect::Around(transform[3],
                      glm::abs(Vec2{transform[0]}) * size.x + glm::abs(Vec2{transform[1]}) * size.y);
}

}  // namespace engine
