/*
 * Stores one byte per cell that points into a list of the paints used so far, and picks out the
 * stones that have to be laid.
 */
#include "art/city/bricks/Brickwork.h"

#include <algorithm>
#include <cmath>

namespace pelvaro {

Brickwork::Brickwork(Cell size) : _size(size), _codes(size.x * size.y * size.z) {}

void Brickwork::Set(Cell cell, Paint paint) {
  if (!Contains(cell)) return;
  auto known = std::ranges::find(_paints, paint);
  if (known == _paints.end()) known = _paints.insert(known, paint);
  // Codes count from one, so the third paint seen gets 3 and 0 stays free for an empty cell.
  _codes[IndexOf(cell)] = static_cast<std::uint8_t>(known - _paints.begin() + 1);
  _courses = std::max(_courses, cell.y + 1);
}

void Brickwork::Clear(Cell cell) {
  if (Contains(cell)) _codes[IndexOf(cell)] = 0;
}

bool Brickwork::TouchesAir(Cell cell) const {
  // The cell below is not asked, so one that is open only from beneath is no stone. Outside the
  // grid counts as air.
  for (const Cell& step : {Cell{0, 1, 0}, Cell{1, 0, 0}, Cell{-1, 0, 0}, Cell{0, 0, 1}, Cell{0, 0, -1}}) {
    if (!IsSolid(cell + step)) return true;
  }
  return false;
}

std::vector<Cell> Brickwork::Stones() const {
  std::vector<Cell> stones;
  std::vector<std::pair<float, Cell>> course;
  for (int y = 0; y < _courses; ++y) {
    course.clear();
    for (int z = 0; z < _size.z; ++z) {
      for (int x = 0; x < _size.x; ++x) {
        const Cell cell{x, y, z};
        if (!IsSolid(cell) || !TouchesAir(cell)) continue;
        const engine::Vec3 place = ToLocal(engine::Vec3(cell) + 0.5f);
        course.emplace_back(std::atan2(place.z, place.x), cell);
      }
    }
    // Bearings run from -pi to pi about the middle; cells with the same bearing keep their row
    // order.
    std::ranges::stable_sort(course, {}, &std::pair<float, Cell>::first);
    for (const auto& [bearing, cell] : course) stones.push_back(cell);
  }
  return stones;
}

}  // namespace pelvaro
