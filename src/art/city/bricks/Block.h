#pragma once

namespace pelvaro {

/// A box of cells, counted from the south-west corner of a lot: `{x, z, width, depth, height}`, then the
/// course it stands on when that is not the ground.
struct Block {
  int x = 0;
  int z = 0;
  int width = 1;
  int depth = 1;
  int height = 1;
  int y = 0;

  int Top() const { return y + height; }
  /// The same plan, standing on this.
  Block Above(int courses) const { return {x, z, width, depth, courses, Top()}; }
  /// Some of its courses, counted from its foot.
  Block Course(int first, int courses = 1) const { return {x, z, width, depth, courses, y + first}; }
  /// On every side; a negative amount shrinks it.
  Block Grown(int cells) const { return Grown(cells, cells); }
  Block Grown(int alongX, int alongZ) const {
    return {x - alongX, z - alongZ, width + 2 * alongX, depth + 2 * alongZ, height, y};
  }
};

}  // namespace pelvaro
