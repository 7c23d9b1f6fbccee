/*
 * Decorates one side of a block by turning wall coordinates into grid cells through CellAt. Doors,
 * windows and pictures end in Patch, which repaints bricks that already stand, so the walls must
 * be built first. Ledges and awnings set new cells in front of the wall, while clocks and stars go
 * into the trim mesh by way of Emblem.
 */
#include "art/city/bricks/Facade.h"

#include "art/city/CityColors.h"

namespace pelvaro {

using namespace engine;

// A negative `inward` lies in front of the wall, which is how Ledge and Awning reach out. On the
// east side `u` grows with z.
Cell Facade::CellAt(int u, int v, int inward) const {
  if (_side == Side::South) return {_block.x + u, _block.y + v, _block.z + inward};
  return {_block.x + _block.width - 1 - inward, _block.y + v, _block.z + u};
}

Facade& Facade::Patch(int u, int v, int width, int height, Paint paint) {
  const int thickness = _side == Side::South ? _block.depth : _block.width;
  for (int row = v; row < v + height; ++row) {
    for (int column = u; column < u + width; ++column) {
      // Each place looks for its own first brick, as deep as the block goes, and paints nothing
      // where there is none.
      int inward = 0;
      while (inward < thickness && !_bricks.IsSolid(CellAt(column, row, inward))) ++inward;
      if (inward < thickness) _bricks.Set(CellAt(column, row, inward), paint);
    }
  }
  return *this;
}

Facade& Facade::Windows(int count, int v, int width, int height) {
  // Four windows of 4 on a side of 28: the gap is 13 / 5 = 2 and the margin (28 - 16 - 6) / 2 = 3,
  // so they start at 3, 9, 15 and 21.
  const int gap = std::max(1, (Width() - count * width + 1) / (count + 1));
  const int margin = (Width() - count * width - (count - 1) * gap) / 2;
  for (int index = 0; index < count; ++index) Window(margin + index * (width + gap), v, width, height);
  return *this;
}

Facade& Facade::Storeys(int count, int v, int storey, int width, int height) {
  // The strict comparison keeps at least one course of wall above the top row.
  for (; v + height < _block.height; v += storey) Windows(count, v, width, height);
  return *this;
}

Facade& Facade::FlowerWindow(int u, int v, Color flowers, int width, int height) {
  return Window(u, v, width, height).Ledge(u, v - 1, width, 1, flowers);
}

Facade& Facade::Door(int u, Color color, int width, int height) {
  return Patch(u, 0, width, height, {color, Finish::Door});
}

Facade& Facade::Picture(int u, int v, std::initializer_list<std::string_view> rows, Paint paint) {
  int course = v + static_cast<int>(rows.size());
  for (const std::string_view row : rows) {
    --course;
    for (int column = 0; column < std::ssize(row); ++column) {
      if (row[column] == '#') Patch(u + column, course, 1, 1, paint);
    }
  }
  return *this;
}

Facade& Facade::Ledge(int u, int v, int width, int reach, Paint paint, int height) {
  for (int row = v; row < v + height; ++row) {
    for (int column = u; column < u + width; ++column) {
      for (int out = 1; out <= reach; ++out) _bricks.Set(CellAt(column, row, -out), paint);
    }
  }
  return *this;
}

Facade& Facade::Awning(int u, int v, int width, Color color) {
  for (int column = 0; column < width; ++column) {
    const Paint stripe = Smooth(column % 2 == 0 ? color : palette::kPaintWhite);
    _bricks.Set(CellAt(u + column, v, -1), stripe);
    _bricks.Set(CellAt(u + column, v - 1, -2), stripe);
  }
  return *this;
}

Facade& Facade::Emblem(float u, float v, float radius, const std::function<void()>& shapes) {
  const bool isSouth = _side == Side::South;
  const Vec3 corner{_block.x + (isSouth ? 0 : _block.width), _block.y, _block.z};
  // The first frame turns to the side, the second tips local y out of the wall. Because y keeps a
  // scale of 1, the radius does not change how far the shapes stand out.
  _trim.Push(corner, {0, isSouth ? 0 : -90, 0}).Push({u, v, 0}, {-90, 0, 0}, {radius, 1, radius});
  shapes();
  _trim.Pop().Pop();
  return *this;
}

Facade& Facade::Clock(float u, float v, float radius) {
  return Emblem(u, v, radius, [this] {
    _trim.Disc({0, 0.1f, 0}, 1, palette::kNavy, 12).Disc({0, 0.17f, 0}, 0.84f, palette::kPaintWhite, 12);
    _trim.Plane({0, 0.24f, 0.28f}, {0.16f, 0.72f}, palette::kNavy);
    _trim.Plane({0.2f, 0.24f, 0}, {0.52f, 0.16f}, palette::kNavy);
  });
}

Facade& Facade::Star(float u, float v, float radius, Color color) {
  constexpr int kCorners = 10;
  // 450 degrees is 90 again, so the last point repeats the first and is dropped. Pulling in every
  // other one of the ten left gives five points.
  Figure star = Arc({0, 0}, 1, 90, 450, kCorners);
  star.pop_back();
  for (int corner = 1; corner < kCorners; corner += 2) star[corner] *= 0.48f;
  return Emblem(u, v, radius, [&] { _trim.ExtrudeY(star, 0, 0.3f, color); });
}

}  // namespace pelvaro
