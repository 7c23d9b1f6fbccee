#pragma once

#include <cstdint>
#include <vector>

#include "art/city/bricks/Paint.h"
#include "engine/scene/Math.h"

namespace pelvaro {

using Cell = glm::ivec3;

/// A grid of cubic cells, each empty or painted. Its own space has the origin in the middle of its floor.
class Brickwork {
 public:
  static constexpr float kCellSize = 0.5f;

  explicit Brickwork(Cell size = {0, 0, 0});

  /// What lies outside the grid is left out.
  void Set(Cell cell, Paint paint);
  void Clear(Cell cell);

  /// 0 for an empty cell or one outside; cells of the same paint have the same code.
  int CodeAt(Cell cell) const { return Contains(cell) ? _codes[IndexOf(cell)] : 0; }
  bool IsSolid(Cell cell) const { return CodeAt(cell) != 0; }
  Paint PaintAt(Cell cell) const { return _paints.at(CodeAt(cell) - 1); }

  Cell Size() const { return _size; }
  /// One more than the highest course that has ever been painted.
  int Courses() const { return _courses; }
  int IndexOf(Cell cell) const { return (cell.y * _size.z + cell.z) * _size.x + cell.x; }
  /// Where a point that is given in cells lies in the grid's own space.
  engine::Vec3 ToLocal(engine::Vec3 cells) const {
    return (cells - engine::Vec3{_size.x, 0, _size.z} / 2.0f) * kCellSize;
  }

  /// The cells that touch the air, which are all that has to be laid: course by course, each going round.
  std::vector<Cell> Stones() const;

 private:
  bool Contains(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < _size.x && cell.y < _size.y &&
           cell.z < _size.z;
  }
  bool TouchesAir(Cell cell) const;

  Cell _size;
  int _courses = 0;
  std::vector<std::uint8_t> _codes;
  std::vector<Paint> _paints;
};

}  // namespace pelvaro
